/* hello.rex: the first program */
say "Hello from QUILLFEN"
