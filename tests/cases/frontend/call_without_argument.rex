say f()
