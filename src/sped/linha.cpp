#include "sped/linha.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"

#include <cstring>

namespace velvora::sped {

namespace {

/// The decimals of a picture of the form "#0.00", which needs no general formatter.
std::optional<int> CasasDeMascaraSimples(QStringView mascara)
{
    constexpr std::u16string_view inteiros = u"#0.";
    const std::u16string_view texto(mascara.utf16(), mascara.size());
    if (!texto.starts_with(inteiros) || texto.find_first_not_of(u'0', inteiros.size()) != texto.npos)
        return std::nullopt;
    return int(texto.size() - inteiros.size());
}

int CasasDaMascara(QStringView mascara)
{
    const QString decimais = mascara.toString().section(';', 0, 0).section('.', 1, 1);
    return int(decimais.count('0') + decimais.count('#'));
}

} // namespace

Linha::Linha(const Geracao& geracao) : geracao(geracao), delimitador_(Codificar(geracao.escritor.Delimitador)) {}

Linha& Linha::operator<<(const char* texto)
{
    return LFill(QString(texto));
}

Linha& Linha::operator<<(const CampoInteiro& campo)
{
    const qsizetype inicio = AbrirCampo();
    if (campo.nulo && campo.valor == 0)
        return *this;
    AcrescentarDecimal(bytes_, campo.valor, 0);
    if (campo.tamanho > 0)
        bytes_.truncate(inicio + campo.tamanho);
    CompletarEsquerda(inicio, campo.tamanho, '0');
    return *this;
}

Linha& Linha::RFill(QStringView texto, int tamanho, char caractere)
{
    const qsizetype inicio = AcrescentarTexto(texto, tamanho);
    if (const qsizetype faltam = inicio + tamanho - bytes_.size(); faltam > 0)
        bytes_.append(faltam, caractere);
    if (caractere == '?')
        std::replace(bytes_.begin() + inicio, bytes_.end(), ' ', '?');
    ApararCampo(inicio);
    return *this;
}

Linha& Linha::LFill(QStringView texto, int tamanho, bool nulo, char caractere)
{
    if (texto.isEmpty() && (nulo || tamanho == 0)) {
        AbrirCampo();
        return *this;
    }
    const qsizetype inicio = AcrescentarTexto(texto, tamanho);
    CompletarEsquerda(inicio, tamanho, caractere);
    ApararCampo(inicio);
    return *this;
}

Linha& Linha::LFill(const Numero& numero, int tamanho, int casas, bool nulo, char caractere, QStringView mascara)
{
    const qsizetype inicio = AbrirCampo();
    if (numero.ausente || (nulo && numero.zero))
        return *this;

    if (mascara.isEmpty())
        mascara = geracao.escritor.CurMascara;
    if (!mascara.isEmpty() && mascara != u"#") {
        AcrescentarComMascara(numero.valor, mascara);
        return *this;
    }
    AcrescentarSemVirgula(numero.valor, casas, nulo);
    if (bytes_.size() > inicio)
        CompletarEsquerda(inicio, tamanho, caractere);
    return *this;
}

Linha& Linha::LFill(QDate data, QStringView mascara, bool nulo)
{
    AbrirCampo();
    AcrescentarCodificado(bytes_, FormatarData(nulo ? data : OuDiaZero(data), mascara));
    return *this;
}

Linha& Linha::DFill(const Numero& numero, int casas, bool nulo)
{
    AbrirCampo();
    if (!numero.ausente && !(nulo && numero.zero))
        AcrescentarDecimal(bytes_, numero.valor, casas);
    return *this;
}

/// Gives the position at which the field's value begins.
qsizetype Linha::AbrirCampo()
{
    bytes_.append(QByteArrayView(delimitador_));
    return bytes_.size();
}

qsizetype Linha::AcrescentarTexto(QStringView texto, int tamanhoMaximo)
{
    const qsizetype inicio = AbrirCampo();
    AcrescentarCodificado(bytes_, texto);
    for (qsizetype i = inicio; i < bytes_.size(); ++i) {
        const char byte = bytes_.at(i);
        if (byte == '\r' || byte == '\n')
            bytes_[i] = ' ';
        else if (byte == *delimitador_.constData() && Bytes().sliced(i).startsWith(delimitador_))
            bytes_.replace(i, qMax<qsizetype>(delimitador_.size(), 1), " ");
    }
    if (tamanhoMaximo > 0)
        bytes_.truncate(inicio + tamanhoMaximo);
    return inicio;
}

void Linha::AcrescentarComMascara(Decimal valor, QStringView mascara)
{
    const Currency dinheiro = Currency::DeBruto(Escalar(valor, Currency::casas));
    if (const std::optional<int> casas = CasasDeMascaraSimples(mascara))
        AcrescentarDecimal(bytes_, ArredondarMeioPar(dinheiro, *casas), *casas);
    else
        AcrescentarCodificado(bytes_, FormatarNumero(mascara, ArredondarMeioPar(dinheiro, CasasDaMascara(mascara))));
}

/// An optional field drops its leading zeros, and with them a value that rounds to zero.
void Linha::AcrescentarSemVirgula(Decimal valor, int casas, bool nulo)
{
    if (!nulo)
        bytes_ += FormatarDecimal(valor, casas).remove(',').toLatin1();
    else if (const qint64 escalado = Escalar(valor, casas, Arredondamento::MeioFora); escalado != 0)
        bytes_ += QByteArray::number(escalado);
}

void Linha::CompletarEsquerda(qsizetype inicio, int tamanho, char caractere)
{
    const qsizetype faltam = inicio + tamanho - bytes_.size();
    if (faltam <= 0)
        return;
    // In place: QByteArray::insert builds the filling apart and copies the whole line again.
    const qsizetype campo = bytes_.size() - inicio;
    bytes_.resize(bytes_.size() + faltam);
    char* dados = bytes_.data() + inicio;
    std::memmove(dados + faltam, dados, size_t(campo));
    std::memset(dados, caractere, size_t(faltam));
}

void Linha::ApararCampo(qsizetype inicio)
{
    if (!geracao.escritor.TrimString)
        return;
    qsizetype fim = bytes_.size();
    while (fim > inicio && uchar(bytes_.at(fim - 1)) <= ' ')
        --fim;
    bytes_.truncate(fim);
}

} // namespace velvora::sped
