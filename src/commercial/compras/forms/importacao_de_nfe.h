// The dialogue that turns a supplier's NF-e file into purchases. Every question about a note is asked before any of
// it is written, so giving up half way leaves no half purchase.
#pragma once

namespace velvora::report {
class Output;
}

namespace velvora {

class TDmViduDad;

void ImportaArquivoDeNFe(TDmViduDad& dados, report::Output& saida);

} // namespace velvora
