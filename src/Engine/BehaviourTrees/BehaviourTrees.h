#pragma once

// Behaviour trees: see Node.h for how they run.
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/BehaviourTrees/Clock.h"
#include "Engine/BehaviourTrees/Composites.h"
#include "Engine/BehaviourTrees/Decorators.h"
#include "Engine/BehaviourTrees/Node.h"
#include "Engine/BehaviourTrees/Tasks.h"
