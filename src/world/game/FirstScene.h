#pragma once

/// The start-up object and the loading curtain, which both outlive this scene.
void BuildFirstScene();
