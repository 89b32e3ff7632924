/*
 * Gives the lobby its shop screen, built hidden under the given canvas.
 */
#pragma once

#include "lobby/shop/shop.h"

Shop& BuildShop(SceneObject& canvas);
