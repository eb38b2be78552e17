say 'café' ` 1
