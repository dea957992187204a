#include "boleto/cnab/remessa.h"

namespace velvora::boleto {

Remessa::Remessa(const QString& caminho, TVEVaLayoutRemessa layout, const QString& banco, int numero,
                 const QDateTime& geradaEm)
    : Banco(banco), Numero(numero), GeradaEm(geradaEm), arquivo_(caminho), tamanho_(layout == c240 ? 240 : 400)
{
}

void Remessa::Adicionar(const Registro& registro)
{
    if (registro.Bytes().size() != tamanho_)
        throw std::logic_error("CNAB record of another layout's length");
    Gravar(registro);
}

void Remessa::AdicionarCurto(const Registro& registro)
{
    if (registro.Bytes().size() >= tamanho_)
        throw std::logic_error("CNAB record that is not shorter than its layout's");
    Gravar(registro);
}

void Remessa::Gravar(const Registro& registro)
{
    arquivo_.Acrescentar(registro.Bytes());
    arquivo_.Acrescentar("\r\n");
    ++registros_;
}

void Remessa::AdicionarNumerado(Registro registro)
{
    Adicionar(registro.Numero(395, 400, registros_ + 1, "sequencial do registro"));
}

Registro Remessa::Segmento(const char* letra, QAnyStringView movimento) const
{
    constexpr int cabecalhos = 2; // of the file and of the batch
    return Registro(240)
        .Literal(1, Banco)
        .Literal(4, "0001")
        .Literal(8, "3")
        .Numero(9, 13, registros_ - cabecalhos + 1, "sequencial do registro")
        .Literal(14, letra)
        .Literal(16, movimento);
}

void Remessa::Concluir()
{
    arquivo_.Concluir();
}

} // namespace velvora::boleto
