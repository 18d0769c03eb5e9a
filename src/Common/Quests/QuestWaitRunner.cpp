/*
 * Registers QuestWaitRunner as a type based on MonoSingletonBase, without fields.
 */
#include "Common/Quests/QuestWaitRunner.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Basics::MonoSingletonBase;
using Common::QuestWaitRunner;

VELMORA_TYPE(QuestWaitRunner, MonoSingletonBase) {}

} // namespace Velmora
