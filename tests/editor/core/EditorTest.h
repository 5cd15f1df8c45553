/*
 * Starts the default editor for a test and keeps its undo history and selection at hand.
 * Construction initialises and resolves the editor, takes both services from it, then runs frames
 * before the test body begins.
 */
#pragma once

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/VireBase.h"
#include "editor/core/services/IOC.h"
#include "editor/core/undo/IRuntimeUndo.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

/// A scene with the default editor, started.
class EditorTest : public EngineTest {
protected:
    static Quorvex::Vircom::IVire& BuildEditor() {
        Quorvex::Vircom::VireBase::Init();
        return *Quorvex::Vircom::IOC::Resolve<Quorvex::Vircom::IVire>();
    }

    // The members are already built when this body runs, so the editor exists before the first
    // frame.
    EditorTest() { RunFrames(); }

    static SceneObject& AddCube(std::string name, SceneObject* parent = nullptr) {
        SceneObject& cube = SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
        cube.AddComponent<MeshFilter>().SharedMesh = Primitives::Cube();
        cube.AddComponent<MeshRenderer>();
        cube.AddComponent<Quorvex::Vircom::ExposeToEditor>();
        return cube;
    }

    static Quorvex::Vircom::ExposeToEditor& Exposed(const SceneObject& object) {
        return *object.GetComponent<Quorvex::Vircom::ExposeToEditor>();
    }

    void Play(bool playing) {
        editor.SetIsPlaying(playing);
        RunFrames();
    }

    // Must stay above history and selection: members initialise in declaration order, and both of
    // those call through editor.
    Quorvex::Vircom::IVire& editor = BuildEditor();
    Quorvex::Vircom::IRuntimeUndo& history = editor.Undo();
    Quorvex::Vircom::IRuntimeSelection& selection = editor.Selection();
};
