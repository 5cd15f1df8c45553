@shader Hidden/Vircom/UnlitColor
@queue 3000
@property _Color 1 1 1 1

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@cull Off
@vertex
void main() { gl_Position = ObjectToClip(aPosition); }
@fragment
void main() { oColor = _Color; }
