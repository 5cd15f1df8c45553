@shader UI/Default
@extends Unlit/Transparent
@default _ZTest 8
@default _DepthOffset 0
@default _Fogged 0
