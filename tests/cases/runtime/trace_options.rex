/* TRACE and OPTIONS: the setting that trace() gives; a compiled program writes no trace */
say trace()
trace off
say trace()
trace n
say trace()
Trace O
say trace()
trace Normal
say trace()
trace r
say trace()
trace 'i'
say trace()
trace ?r
say trace()
trace
say trace()
trace value 'A'
say trace()
setting = 'o'
trace value setting
say trace()
options 'ETMODE'
options
Options 'anything' at all
say 'done'
