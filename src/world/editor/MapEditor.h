#pragma once

class Camera;

namespace Quorvex::Vircom {
class Vire;
}

/// Adds what a map's move handles work through: the editor, with a full-screen window on the edit camera.
Quorvex::Vircom::Vire& AddMapEditor(Camera& editCamera);
