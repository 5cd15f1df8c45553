/*
 * Names the values that the editor's tool state can take for tools, pivots, snapping and
 * selection.
 */
#pragma once

namespace Quorvex::Vircom {

enum class RuntimeTool { None, Move, Rotate, Scale, View, Rect, Custom };
enum class RuntimePivotMode { Center, Pivot, Custom };
enum class RuntimePivotRotation { Local, Global };
enum class SnappingMode { BoundingBox, Vertex };
enum class SelectionMode { Part, Root };

} // namespace Quorvex::Vircom
