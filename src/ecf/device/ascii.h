// The control bytes of which device protocols are made.
#pragma once

namespace velvora::ecf::ascii {

constexpr char NUL = 0, SOH = 1, STX = 2, ETX = 3, EOT = 4, ENQ = 5, ACK = 6, BS = 8, TAB = 9, LF = 10, FF = 12,
               CR = 13, WAK = 17, NAK = 21, SYN = 22, ESC = 27, FS = 28, GS = 29;

} // namespace velvora::ecf::ascii
