@shader Standard/Transparent
@extends Standard
@queue 3000
@default _Mode 2
@default _SrcBlend 5
@default _DstBlend 10
@default _ZWrite 0
