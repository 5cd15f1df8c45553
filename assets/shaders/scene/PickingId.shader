@shader Quorvex/Gripworks/BoxSelectionShader
@queue 2000
@property _SelectionColor 0 0 0 1

@pass
@cull Off
@vertex
void main() { gl_Position = ObjectToClip(aPosition); }
@fragment
void main() { oColor = _SelectionColor; }
