#include "boleto/cnab/remessa.h"

#include "base/arquivos.h"

namespace velvora::boleto {

Remessa::Remessa(const QString& caminho, TVEVaLayoutRemessa layout, int numero, const QDateTime& geradaEm)
    : Numero(numero), GeradaEm(geradaEm), arquivo_(caminho), tamanho_(layout == c240 ? 240 : 400)
{
    if (!arquivo_.open(QIODevice::WriteOnly))
        FalhaDeGravacao();
}

void Remessa::Adicionar(const Registro& registro)
{
    if (registro.Bytes().size() != tamanho_)
        throw std::logic_error("CNAB record of another layout's length");
    if (arquivo_.write(registro.Bytes() + "\r\n") != tamanho_ + 2)
        FalhaDeGravacao();
    ++registros_;
}

void Remessa::AdicionarNumerado(Registro registro)
{
    Adicionar(registro.Numero(395, 400, registros_ + 1, "sequencial do registro"));
}

Registro Remessa::Segmento(const QString& banco, const char* letra, const QString& movimento) const
{
    constexpr int cabecalhos = 2; // of the file and of the batch
    return Registro(240)
        .Literal(1, banco)
        .Literal(4, "0001")
        .Literal(8, "3")
        .Numero(9, 13, registros_ - cabecalhos + 1, "sequencial do registro")
        .Literal(14, letra)
        .Literal(16, movimento);
}

void Remessa::Concluir()
{
    if (!arquivo_.commit())
        FalhaDeGravacao();
}

void Remessa::FalhaDeGravacao() const
{
    throw ErroDeArquivo(
        QString("Não foi possível gravar a remessa %1: %2").arg(arquivo_.fileName(), arquivo_.errorString()));
}

} // namespace velvora::boleto
