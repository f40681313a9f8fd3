// The headers that nearly every file of the game uses, precompiled once.
#include "API/Request/APIBase.h"
#include "API/Table/Holder.h"
#include "Engine/Tween/Tweens.h"
#include "Scenes/SceneBase.h"
#include "Service/Modal/Modal.h"
