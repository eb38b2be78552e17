say 'Hello, world'
