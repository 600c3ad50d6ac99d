#pragma once

namespace stopgo::platform {

// How the device reports it can reach the internet, as the phone platforms do.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

} // namespace stopgo::platform
