// Readings from the driver's tables: a row says where a value is found and how it is written.
#include "base/texto.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <map>

namespace velvora::ecf {
namespace {

using Z = TVEVaECFDadosRZ;

/// What stays the same while the printer is connected.
bool EhIdentidade(Dado dado)
{
    // Counters such as NumCRO and NumCRZ stay out of this list because they move while the printer
    // is connected; LerDado asks for them each time.
    switch (dado) {
    case Dado::NumECF:
    case Dado::NumLoja:
    case Dado::NumSerie:
    case Dado::NumSerieMFD:
    case Dado::NumVersao:
    case Dado::SubModeloECF: return true;
    default: return false;
    }
}

/// Raises when the reply lacks the field.
Resposta CampoLido(const QByteArrayList& campos, const Onde& onde)
{
    // `campo` counts from 0 but the message counts from 1: asking for campo 2 of a two-field reply
    // reports field 3.
    if (onde.campo < 0 || onde.campo >= campos.size())
        throw EVEVaECFErro(QString("Resposta Incompleta\r\nA impressora não enviou o campo %1").arg(onde.campo + 1));
    const Resposta campo(campos[onde.campo]);
    // A `posicao` of 0 takes the whole field; a positive one cuts out `tamanho` from there.
    return onde.posicao > 0 ? campo.Trecho(onde.posicao, onde.tamanho) : campo;
}

QDateTime MomentoDe(const QByteArrayList& campos, const Onde& onde)
{
    switch (onde.formato) {
    case Formato::DataEHora: {
        // The time is in the field after the date, and is cut with the same posicao and tamanho.
        // Joined, 8 digits of date and 6 of time fill the 14 of the mask.
        Onde hora = onde;
        ++hora.campo;
        return Resposta(CampoLido(campos, onde).Bytes() + CampoLido(campos, hora).Bytes())
            .ExigirDataHora(u"ddmmyyyyhhnnss");
    }
    case Formato::Data: return CampoLido(campos, onde).ExigirDataHora(u"ddmmyyyy");
    default: return CampoLido(campos, onde).ExigirDataHora(u"ddmmyyyyhhnnss");
    }
}

} // namespace

QString TVEVaECFClass::LerDado(Dado dado)
{
    // A row in the table wins over the defaults below, which answer only for data that the driver
    // did not describe.
    if (const Onde* onde = OrigemDe(descritores_.dados, dado)) {
        const auto ler = [&] { return TextoDe(CamposDaConsulta(onde->consulta), *onde); };
        return EhIdentidade(dado) ? Lembrado(dado, ler) : ler();
    }
    switch (dado) {
    case Dado::NumECF:
    case Dado::NumLoja:
    case Dado::NumCRO: return "001";
    case Dado::NumCRZ: return "00000";
    case Dado::NumReducoesZRestantes: return ReducoesRestantesNaLeituraX();
    default: return {};
    }
}

Currency TVEVaECFClass::LerTotal(Totalizador totalizador)
{
    if (const Onde* onde = OrigemDe(descritores_.totais, totalizador))
        return CampoLido(CamposDaConsulta(onde->consulta), *onde).Valor(onde->casas);
    if (totalizador == Totalizador::TotalPago)
        return cupom_.pago;
    // The totals are read again before the sum. If that reading fails, the neutral value is
    // returned instead of an error, so a caller cannot tell it from a true zero.
    if (totalizador == Totalizador::TotalNaoFiscal && Tentar([this] { LerTotaisComprovanteNaoFiscal(); }))
        return SomaDosTotais(ComprovantesNaoFiscais());
    return {};
}

QString TVEVaECFClass::TextoDe(const QByteArrayList& campos, const Onde& onde)
{
    const Resposta campo = CampoLido(campos, onde);
    switch (onde.formato) {
    case Formato::Texto: return DecodificarPaginaDeCodigoECF(campo.Bytes());
    case Formato::Aparado: return DecodificarPaginaDeCodigoECF(campo.Bytes()).trimmed();
    case Formato::Numeros: return SomenteNumeros(DecodificarPaginaDeCodigoECF(campo.Bytes()));
    default: return campo.Texto();
    }
}

QByteArrayList TVEVaECFClass::CamposDaConsulta(const QByteArray& consulta)
{
    // A driver that fills descritores_ must override this, or its first reading through a row
    // raises here.
    ErroNaoImplementado("CamposDaConsulta(" + QString::fromLatin1(consulta) + ")");
}

void TVEVaECFClass::Atribuir(auto& destino, const QByteArrayList& campos, const Onde& onde)
{
    using Tipo = std::remove_cvref_t<decltype(destino)>;
    // The type of the destination picks the conversion at compile time, and the row's formato
    // matters only for texts and dates. A missing field raises before the assignment, so the
    // destination keeps what it had. A type not listed must accept a QDateTime.
    if constexpr (std::is_same_v<Tipo, std::optional<int>>)
        destino = int(CampoLido(campos, onde).Inteiro());
    else if constexpr (std::is_same_v<Tipo, std::optional<Currency>>)
        destino = CampoLido(campos, onde).Valor(onde.casas);
    else if constexpr (std::is_same_v<Tipo, std::optional<TotalGeral>>)
        destino = CampoLido(campos, onde).GrandeTotal();
    else if constexpr (std::is_same_v<Tipo, QString>)
        destino = TextoDe(campos, onde);
    else if constexpr (std::is_same_v<Tipo, QDate>)
        destino = MomentoDe(campos, onde).date();
    else
        destino = MomentoDe(campos, onde);
}

/// Each query of the table is asked once.
QString TVEVaECFClass::DadosUltimaReducaoZ()
{
    // Without a table the error comes before DadosReducaoZClass is reset or the printer is asked.
    if (descritores_.reducaoZ.empty())
        ErroNaoImplementado("DadosUltimaReducaoZ");
    PreparaDadosReducaoZ();
    Aliquotas();
    std::map<QByteArray, QByteArrayList> respostas;
    // Returning a reference is sound because inserting into a std::map does not move its other
    // entries. A query that raises stores nothing.
    const CamposJaLidos campos = [&](const QByteArray& consulta) -> const QByteArrayList& {
        auto resposta = respostas.find(consulta);
        if (resposta == respostas.end())
            resposta = respostas.emplace(consulta, CamposDaConsulta(consulta)).first;
        return resposta->second;
    };
    Z& z = DadosReducaoZClass;
    // Each row pairs a member pointer with its place in a reply; the visit gives Atribuir the
    // member in its own type.
    for (const CampoDaZ& linha : descritores_.reducaoZ)
        std::visit([&](auto membro) { Atribuir(z.*membro, campos(linha.onde.consulta), linha.onde); }, linha.membro);
    // The order matters: the driver's additions must be in place before the derived values are
    // calculated, and those before the text is written.
    CompletarUltimaReducaoZ(z, campos);
    z.CalculaValoresVirtuais();
    return z.MontaDadosReducaoZ();
}

} // namespace velvora::ecf
