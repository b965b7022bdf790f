/*
 * Enters the engine's interface components in a type registry, from canvases, images and layouts
 * to controls and animation. It keeps no state: the registry belongs to the caller and is filled
 * in place through the reference.
 */
#include "engine/ui/RegisterInterface.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PanelTransition.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

void RegisterInterface(TypeRegistry& types) {
    types.Add<Canvas, GraphicRaycaster, SafeAreaCenter, CanvasGroup, ClipMask, HiddenUnder, Image, TouchArea>();
    types.Add<RowLayout, ColumnLayout, GridLayout, FitToContent, LayoutElement>();
    types.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, ScrollView>();
    types.Add<Animator, PanelTransition>();
}
