#include "boleto/cnab/linha_de_retorno.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"

namespace velvora::boleto {

qint64 LinhaDeRetorno::Inteiro(int de, int ate) const
{
    return LerInteiro(Texto(de, ate)).value_or(0);
}

Currency LinhaDeRetorno::Valor(int de, int ate) const
{
    const QString campo = Texto(de, ate);
    if (campo.trimmed().isEmpty())
        return 0;
    // A sign or a letter is a damaged file, not an amount of zero.
    if (!SoDigitos(campo))
        throw ErroDeBoleto(
            QString("A linha %1 do arquivo de retorno tem um valor inválido nas posições %2 a %3: \"%4\".")
                .arg(numero_)
                .arg(de)
                .arg(ate)
                .arg(campo));
    return Currency::DeCentavos(campo.toLongLong());
}

QDate LinhaDeRetorno::Data(int de, int ate) const
{
    const QString texto = Texto(de, ate);
    return LerData(texto, texto.size() == 6 ? u"ddmmyy" : u"ddmmyyyy");
}

void LinhaDeRetorno::Preencher(TVEVaTitulo& titulo, std::span<const CampoDeRetorno> campos) const
{
    for (const auto& [de, ate, destino] : campos) {
        if (const auto* texto = std::get_if<QString TVEVaTitulo::*>(&destino))
            titulo.** texto = Texto(de, ate);
        else if (const auto* valor = std::get_if<Currency TVEVaTitulo::*>(&destino))
            titulo.** valor = Valor(de, ate);
        else
            titulo.*std::get<QDate TVEVaTitulo::*>(destino) = Data(de, ate);
    }
}

} // namespace velvora::boleto
