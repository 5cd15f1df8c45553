@shader Unlit/Additive
@extends Unlit/Transparent
@default _DstBlend 1
