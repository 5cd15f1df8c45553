#pragma once

struct TypeInfo;

/// Gives the row of a scalar, text or math type its `ToText` and `FromText`, which lose nothing on the round trip.
void AddTextForm(TypeInfo& row);
