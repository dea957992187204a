// The dialogue that turns a carrier's CT-e file into purchases without items, one for each CT-e of the file.
#pragma once

namespace velvora::report {
class Output;
}

namespace velvora {

class TDmViduDad;

void ImportaArquivoDeCTe(TDmViduDad& dados, report::Output& saida);

} // namespace velvora
