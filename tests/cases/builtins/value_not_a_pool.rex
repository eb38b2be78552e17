/* VALUE's third argument names a pool: ENVIRONMENT, SYSTEM or OS2ENVIRONMENT, in upper case */
say value('HOME', , 'SYSTEM') = value('HOME', , 'ENVIRONMENT')
say value('HOME', , 'environment')
