#pragma once
// Everything a host app needs to run the game, in one include:
//  - interfaces.h: what the host implements (AssetReader, AudioDevice, HostServices);
//  - start.h: the game's start hook and its ad units;
//  - frame_driver.h: the calls the host makes (start-up, the frame loop, lifecycle, touches);
//  - photo_shot.h: the child's photos, as the host keeps them;
//  - the engine's headers a host reads: the engine itself (engine/engine.h: one at a time, textures,
//    purgeUnusedTextures), the draw list its renderer draws (engine/draw_list.h with the textures, labels
//    and masks it points at) and the show-all fit from surface pixels to canvas points
//    (engine/canvas_mapping.h, the view in engine/scene_controller.h).

#include <engine/canvas_mapping.h>
#include <engine/clipping.h>
#include <engine/draw_list.h>
#include <engine/engine.h>
#include <engine/label.h>
#include <engine/scene_controller.h>
#include <engine/texture_cache.h>
#include <pizza-kitchen/host/frame_driver.h>
#include <pizza-kitchen/host/interfaces.h>
#include <pizza-kitchen/host/photo_shot.h>
#include <pizza-kitchen/host/start.h>
