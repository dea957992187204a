// libFuzzer's entry points. VELVORA_ALVO names the target and VELVORA_CORPUS the folder that gets its seeds;
// with no target, the program lists them.
#include "base/arquivos.h"
#include "fuzz/alvos/alvos.h"

#include <QCoreApplication>

namespace {

const velvora::fuzz::Alvo* escolhido = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication aplicacao(*argc, *argv);
    const auto alvos = velvora::fuzz::Alvos();
    const auto alvo = std::ranges::find_if(alvos, [](const auto& a) { return qgetenv("VELVORA_ALVO") == a.nome; });
    if (alvo == alvos.end()) {
        for (const auto& conhecido : alvos)
            std::puts(conhecido.nome);
        std::exit(0);
    }

    escolhido = &*alvo;
    const QString corpus = velvora::CriarPasta(qEnvironmentVariable("VELVORA_CORPUS"));
    int numero = 0;
    for (const QByteArray& semente : corpus.isEmpty() ? QByteArrayList() : alvo->sementes())
        velvora::GravarArquivo(velvora::JuntarCaminho(corpus, QString("semente-%1").arg(++numero)), semente);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    escolhido->Aceita(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)));
    return 0;
}
