#include "boleto/cnab/remessa.h"

namespace velvora::boleto {

void Remessa::Adicionar(const Registro& registro)
{
    if (registro.Bytes().size() != tamanho_)
        throw std::logic_error("CNAB record of another layout's length");
    conteudo_.append(registro.Bytes()).append("\r\n");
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

} // namespace velvora::boleto
