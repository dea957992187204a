#include "store/posto/concentrador.h"

#include "base/biblioteca.h"
#include "base/numeros.h"

#include <array>

namespace velvora::posto {
namespace {

constexpr char encerranteEmLitros[] = "L";

} // namespace

Concentrador::Concentrador() = default;
Concentrador::~Concentrador() = default;

void Concentrador::Configura(const LigacaoDoConcentrador& ligacao)
{
    if (ligacao == ligacao_)
        return;
    Desliga();
    biblioteca_.reset();
    ligacao_ = ligacao;
}

std::optional<qint64> Concentrador::LeEncerrante(const QString& bico)
{
    std::array<char, 64> resposta{};
    try {
        if (!Abre())
            return {};
        const auto le = Carregada().Funcao<void(const char*, const char*, char*, int)>("LeSTEncerrante");
        le(encerranteEmLitros, bico.toLatin1().constData(), resposta.data(), int(resposta.size()) - 1);
    } catch (const ErroDeBiblioteca&) {
        return {};
    }

    const std::optional<qint64> encerrante = LerInteiro(QString::fromLatin1(resposta.data()));
    // "FALHA": the next reading starts over with a new link.
    if (!encerrante)
        Desliga();
    return encerrante;
}

Biblioteca& Concentrador::Carregada()
{
    if (!biblioteca_)
        biblioteca_ = std::make_unique<Biblioteca>(ligacao_.biblioteca);
    return *biblioteca_;
}

bool Concentrador::Abre()
{
    if (aberto_)
        return true;
    if (ligacao_.portaSerial > 0)
        aberto_ = Carregada().Funcao<int(int)>("InicializaSerial")(ligacao_.portaSerial) != 0;
    else
        aberto_ =
            Carregada().Funcao<int(const char*)>("InicializaSocket")(ligacao_.endereco.toLatin1().constData()) != 0;
    return aberto_;
}

void Concentrador::Fecha(const char* funcao)
{
    aberto_ = false;
    try {
        Carregada().Funcao<void()>(funcao)();
    } catch (const ErroDeBiblioteca&) {
        // A workstation without the library never had a link.
    }
}

void Concentrador::Desliga()
{
    if (aberto_)
        ligacao_.portaSerial > 0 ? FechaSerial() : FechaSocket();
}

} // namespace velvora::posto
