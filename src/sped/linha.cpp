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

/// The ten-thousandths of money in each of its decimals.
constexpr qint64 potenciasDeDez[Currency::casas + 1] = {1, 10, 100, 1'000, 10'000};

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
    Ate(EscreverEscalado(Espaco(maiorDecimal), campo.valor, 0));
    if (campo.tamanho > 0)
        tamanho_ = std::min(tamanho_, inicio + campo.tamanho);
    CompletarEsquerda(inicio, campo.tamanho, '0');
    return *this;
}

Linha& Linha::RFill(QStringView texto, int tamanho, char caractere)
{
    const qsizetype inicio = AcrescentarTexto(texto, tamanho);
    if (const qsizetype faltam = inicio + tamanho - tamanho_; faltam > 0) {
        std::memset(Espaco(faltam), caractere, size_t(faltam));
        tamanho_ += faltam;
    }
    if (caractere == '?')
        std::replace(dados_.get() + inicio, dados_.get() + tamanho_, ' ', '?');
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
    if (tamanho_ > inicio)
        CompletarEsquerda(inicio, tamanho, caractere);
    return *this;
}

Linha& Linha::LFill(QDate data, QStringView mascara, bool nulo)
{
    AbrirCampo();
    const QString texto = FormatarData(nulo ? data : OuDiaZero(data), mascara);
    Ate(CodificarEm(Espaco(texto.size()), texto));
    return *this;
}

Linha& Linha::DFill(const Numero& numero, int casas, bool nulo)
{
    AbrirCampo();
    if (!numero.ausente && !(nulo && numero.zero))
        Ate(EscreverDecimal(Espaco(maiorDecimal), numero.valor, casas));
    return *this;
}

/// Gives the position at which the field's value begins.
qsizetype Linha::AbrirCampo()
{
    const qsizetype largura = delimitador_.size();
    std::memcpy(Espaco(largura), delimitador_.constData(), size_t(largura));
    return tamanho_ += largura;
}

qsizetype Linha::AcrescentarTexto(QStringView texto, int tamanhoMaximo)
{
    const qsizetype inicio = AbrirCampo();
    char* const campo = Espaco(texto.size());
    const char* const fim = CodificarEm(campo, texto);

    // Each delimiter in the text becomes one blank. With none, a NUL does.
    const char* const delimitador = delimitador_.constData();
    const qsizetype largura = delimitador_.size();
    char* escrito = campo;
    for (const char* lido = campo; lido < fim;) {
        const char byte = *lido;
        if (byte == '\r' || byte == '\n') {
            *escrito++ = ' ';
            ++lido;
        } else if (byte == *delimitador && fim - lido >= largura &&
                   std::memcmp(lido, delimitador, size_t(largura)) == 0) {
            *escrito++ = ' ';
            lido += qMax<qsizetype>(largura, 1);
        } else {
            *escrito++ = *lido++;
        }
    }
    Ate(escrito);
    if (tamanhoMaximo > 0)
        tamanho_ = std::min(tamanho_, inicio + tamanhoMaximo);
    return inicio;
}

/// The value is taken as money, its halves going to the even digit, and is rounded once more to the picture.
void Linha::AcrescentarComMascara(Decimal valor, QStringView mascara)
{
    const qint64 dinheiro = Escalar(valor, Currency::casas);
    const std::optional<int> casas = CasasDeMascaraSimples(mascara);
    if (casas && *casas <= Currency::casas) {
        const __int128 escalado = Dividir(dinheiro, potenciasDeDez[Currency::casas - *casas], Arredondamento::MeioPar);
        Ate(EscreverEscalado(Espaco(maiorDecimal), escalado, *casas));
    } else if (casas) {
        Ate(EscreverDecimal(Espaco(maiorDecimal), Currency::DeBruto(dinheiro), *casas));
    } else {
        const QString texto =
            FormatarNumero(mascara, ArredondarMeioPar(Currency::DeBruto(dinheiro), CasasDaMascara(mascara)));
        Ate(CodificarEm(Espaco(texto.size()), texto));
    }
}

/// An optional field drops its leading zeros, and with them a value that rounds to zero.
void Linha::AcrescentarSemVirgula(Decimal valor, int casas, bool nulo)
{
    if (!nulo)
        Ate(EscreverDecimal(Espaco(maiorDecimal), valor, casas, '\0'));
    else if (const qint64 escalado = Escalar(valor, casas, Arredondamento::MeioFora); escalado != 0)
        Ate(EscreverEscalado(Espaco(maiorDecimal), escalado, 0));
}

void Linha::CompletarEsquerda(qsizetype inicio, int tamanho, char caractere)
{
    const qsizetype faltam = inicio + tamanho - tamanho_;
    if (faltam <= 0)
        return;
    const qsizetype campo = tamanho_ - inicio;
    Espaco(faltam);
    char* const dados = dados_.get() + inicio;
    std::memmove(dados + faltam, dados, size_t(campo));
    std::memset(dados, caractere, size_t(faltam));
    tamanho_ += faltam;
}

void Linha::ApararCampo(qsizetype inicio)
{
    if (!geracao.escritor.TrimString)
        return;
    while (tamanho_ > inicio && uchar(dados_[tamanho_ - 1]) <= ' ')
        --tamanho_;
}

void Linha::Crescer(qsizetype bytes)
{
    capacidade_ = std::max({qsizetype(256), 2 * capacidade_, tamanho_ + bytes});
    auto maiores = std::make_unique_for_overwrite<char[]>(size_t(capacidade_));
    if (tamanho_ > 0)
        std::memcpy(maiores.get(), dados_.get(), size_t(tamanho_));
    dados_ = std::move(maiores);
}

} // namespace velvora::sped
