#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lobby/offers/coin_icon_id_selector.h"
#include "scenes/kit/popup_frame.h"

/// What the screens that sell or give coins have in common.
namespace Sale {

/// The six coin packs, from the smallest.
constexpr std::array<std::string_view, 6> kPackPictures{
    "rewards/pile_1", "rewards/pile_2", "rewards/pile_3", "rewards/bag", "rewards/suitcase", "rewards/safe"};

CoinIconIdSelector::Icons PackIcons();
/// The live-ops packs, from the cheapest.
std::array<PictureRef, 4> OfferIcons();

/// A square stage of rays and sparkles. The prize goes on the result, which floats.
SceneObject& AddStage(SceneObject& parent, Color light, const LayoutRect& place);
/// A picture on such a stage.
Image& AddPrize(SceneObject& parent, std::string_view picture, Color light, const LayoutRect& place);

/// A pink label that shouts a bonus.
Text& AddBonusTag(SceneObject& parent, float textSize, const LayoutRect& place);
/// A dark pill with a clock beside its text.
Text& AddTimer(SceneObject& parent, float textSize, const LayoutRect& place);
/// The green button whose label will be a price.
Kit::ButtonSkin& AddBuyButton(SceneObject& parent, std::string name, float textSize, const LayoutRect& place);
/// A popup's one golden, beating button, at the bottom of `parent`.
Kit::ButtonSkin& AddMainButton(SceneObject& parent, std::string name, std::string label);

}  // namespace Sale
