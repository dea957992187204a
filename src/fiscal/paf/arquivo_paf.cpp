/*
 * Builds records field by field and writes them out together. Each field method appends to the
 * record's line and returns the record, so the order of the calls is the order of the fields in
 * the file. Grava runs last, once the builders have added their records.
 */
#include "fiscal/paf/arquivo_paf.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "data/digest.h"

namespace velvora::fiscal {
namespace {

constexpr int larguraDoDocumento = 14;

// In a width of 14, "11.222.333/0001-81" has 18 characters and becomes "11222333000181". Text that
// already fits keeps its punctuation.
QString QueCaiba(const Value& numero, int largura)
{
    const QString texto = numero.Text().trimmed();
    return texto.size() > largura ? SomenteNumeros(texto) : texto;
}

} // namespace

RegistroPaf& RegistroPaf::ComoEsta(const Value& valor)
{
    linha_.ComoEsta(valor.Text());
    return *this;
}

RegistroPaf& RegistroPaf::Texto(const Value& valor, int largura)
{
    linha_.Texto(valor.Text(), largura);
    return *this;
}

RegistroPaf& RegistroPaf::Marcado(const Value& valor, int largura, const Row& linha)
{
    return Texto(DigestMatches(linha) ? valor : PreencheInterrogacao(valor.Text(), largura), largura);
}

RegistroPaf& RegistroPaf::Numero(const Value& valor, int largura)
{
    linha_.Zeros(QueCaiba(valor, largura), largura);
    return *this;
}

RegistroPaf& RegistroPaf::Digitos(const Value& valor, int largura)
{
    // Drops the punctuation even when the number would fit with it, unlike Numero alone.
    return Numero(SomenteNumeros(valor.Text()), largura);
}

RegistroPaf& RegistroPaf::Documento(const Value& valor)
{
    return Texto(QueCaiba(valor, larguraDoDocumento), larguraDoDocumento);
}

RegistroPaf& RegistroPaf::Quantia(const Value& valor, int largura)
{
    // 1234.56 in a width of 6 is "123456".
    linha_.Numero(valor.Float(), largura, 2);
    return *this;
}

RegistroPaf& RegistroPaf::Quantidade(const Value& valor, int largura)
{
    // 1.5 in a width of 4 is "1500".
    linha_.Numero(valor.Float(), largura, 3);
    return *this;
}

RegistroPaf& RegistroPaf::Data(const Value& valor)
{
    return ComoEsta(FormatarData(valor.Moment().date, u"yyyymmdd"));
}

RegistroPaf& RegistroPaf::Hora(const Value& valor)
{
    return ComoEsta(FormatarHora(valor.Moment().time, u"hhnnss"));
}

void ArquivoPaf::Grava(const QString& caminho) const
{
    QByteArray conteudo;
    // The last record ends in a line break too.
    for (const RegistroPaf& registro : registros_)
        conteudo.append(registro.Bytes()).append("\r\n");
    GravarArquivo(caminho, conteudo);
}

QString CodigoDaAliquota(const Value& aliquota)
{
    // Borrows the format of Quantia through a record that is thrown away, so a rate of 12.5 gives
    // "1250".
    return QString::fromLatin1(RegistroPaf().Quantia(aliquota, 4).Bytes());
}

} // namespace velvora::fiscal
