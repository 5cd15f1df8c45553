@shader Quorvex/Gripworks/BoxSelectionShader
@queue 2000
@property _SelectionColor 0 0 0 1

@pass
@cull Off
@vertex
flat out vec4 vId;
// The colour is that of the first instance's id, and the others count on from it.
void main() {
    ivec3 bytes = ivec3(round(_SelectionColor.rgb * 255.0));
    int id = (bytes.r << 16 | bytes.g << 8 | bytes.b) + gl_InstanceID;
    vId = vec4(vec3(ivec3(id >> 16, id >> 8, id) & 255) / 255.0, 1.0);
    gl_Position = ObjectToClip(aPosition);
}
@fragment
flat in vec4 vId;
void main() { oColor = vId; }
