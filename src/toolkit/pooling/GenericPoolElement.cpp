/*
 * Takes a destroyed element out of pooling, because pools hold plain pointers.
 */
#include "toolkit/pooling/GenericPoolElement.h"

#include "toolkit/pooling/PoolingExt.h"

namespace stopgo::toolkit {

void GenericPoolElement::OnDestroy() {
    PoolingExt::RemoveFromPool(*this);
}

} // namespace stopgo::toolkit
