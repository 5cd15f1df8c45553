@shader Engine/ShadowCaster

@pass
@colorwrite Off
@offset 1
@vertex
void main() { gl_Position = ObjectToClip(aPosition); }
@fragment
void main() {}
