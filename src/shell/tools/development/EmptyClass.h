/*
 * Declares a class without members of its own.
 */
#pragma once

class EmptyClass {};
