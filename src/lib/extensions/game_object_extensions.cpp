#include "lib/extensions/game_object_extensions.h"

namespace VemorLib {

void VemSetLayerApplyToChildren(Object& object, int layer) {
    object.SetLayer(layer);
    VemIterateHierarchyDepthFirst(object.GetTransform(),
                                  [layer](Object& descendant) { descendant.SetLayer(layer); });
}

} // namespace VemorLib
