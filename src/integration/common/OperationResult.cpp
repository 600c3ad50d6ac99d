/*
 * Supplies the shared success value and the two text layouts of a result.
 */
#include "integration/common/OperationResult.h"

namespace stopgo::integration::Tarvelo::Common {

const OperationResult& OperationResult::Success() {
    // Built on the first call and returned by reference afterwards, so repeated successes build no
    // new object.
    static const OperationResult success(true, std::string());
    return success;
}

std::string OperationResult::ToString() const {
    return std::string("IsSuccess: ") + (_isSuccess ? "True" : "False") + ", Message: " + _message;
}

std::string OperationResult::PrintMembers() const {
    return std::string("IsSuccess = ") + (_isSuccess ? "True" : "False") + ", Message = " + _message;
}

} // namespace stopgo::integration::Tarvelo::Common
