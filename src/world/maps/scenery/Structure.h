#pragma once

#include "world/kit/MeshBuilder.h"

class SceneObject;

/// Where something stands. At a heading of 0 its front looks along -z, at a car that comes driving along +z.
struct Spot {
    Vec3 Position;
    float Heading = 0.f; ///< Degrees of yaw.
};

/// One fixed piece of scenery while it is being modelled, in its own space.
class Structure {
public:
    Structure(SceneObject& root, std::string name, Spot spot);

    // Each gives the mesh, set to a finish.
    MeshBuilder& Plain(Color color);
    MeshBuilder& Concrete(Color color);
    MeshBuilder& Hazard();
    MeshBuilder& Glossy(Color color);
    /// For shapes that lie flat on others.
    MeshBuilder& Decal(Color color);

    void Collide(Vec3 center, Vec3 size);
    /// With the hull of the shapes.
    void Collide(const MeshBuilder& shapes);
    /// Shows the mesh, up to a distance in metres.
    void Finish(float drawDistance = Math::Infinity);

private:
    SceneObject& _object;
    MeshBuilder _mesh;
};
