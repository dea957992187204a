#include "ecf/tabelas.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/erros.h"

namespace velvora::ecf {
namespace {

QString Juntar(const QStringList& campos)
{
    return campos.join('|') + '|';
}

QString TextoDoTotal(Currency total)
{
    return FormatarNumero(u"0.##", ArredondarMeioPar(total));
}

QString TextoDoBooleano(bool valor)
{
    return valor ? "-1" : "0";
}

Tributo TributoDoCampo(const QString& campo)
{
    return TributoDe(campo.isEmpty() ? QChar(' ') : campo.front());
}

QDateTime MomentoDoCampo(const QString& campo)
{
    const QDateTime momento = campo.contains(':') ? LerDataHora(campo) : LerData(campo).startOfDay();
    if (!momento.isValid() && !campo.isEmpty() && !campo.startsWith(FormatarData(DiaZero())))
        throw ErroDeConversao("Data inválida: " + campo);
    return momento.date() == DiaZero() ? QDateTime() : momento;
}

} // namespace

Tributo TributoDe(QChar letra)
{
    if (letra.toUpper() == 'S')
        return Tributo::ISSQN;
    if (letra.toUpper() == 'T' || letra == ' ')
        return Tributo::ICMS;
    throw EVEVaECFErro("Valores válidos para TVEVaECFAliquota.Tipo: \"T\" - ICMS ou \"S\" - ISS");
}

QString TVEVaECFAliquota::CodigoDoTotalizador(int posicao) const
{
    return ZerosEsquerda(posicao, 2) + LetraDe(Tipo) + ZerosEsquerda(Escalar(Aliquota, 2), 4);
}

QString TVEVaECFAliquota::AsString() const
{
    return Juntar({QString::number(Sequencia), Indice, FormatarNumero(u"0.######", Aliquota), LetraDe(Tipo),
                   TextoDoTotal(Total)});
}

void TVEVaECFAliquota::SetAsString(const QString& linha)
{
    if (const QStringList campos = linha.split('|'); campos.size() >= 5)
        *this = {campos[1], ParaDouble(campos[2]), TributoDoCampo(campos[3]), ParaCurrency(campos[4]),
                 int(ParaInteiro(campos[0]))};
}

TVEVaECFAliquota& TVEVaECFAliquotas::Add(TVEVaECFAliquota aliquota)
{
    aliquota.Sequencia = int(size()) + 1;
    return emplace_back(std::move(aliquota));
}

QString TVEVaECFTotalizadorNaoTributado::AsString() const
{
    return Juntar({Indice, LetraDe(Tipo), TextoDoTotal(Total)});
}

void TVEVaECFTotalizadorNaoTributado::SetAsString(const QString& linha)
{
    if (const QStringList campos = linha.split('|'); campos.size() >= 3)
        *this = {campos[0], TributoDoCampo(campos[1]), ParaCurrency(campos[2])};
}

QString TVEVaECFFormaPagamento::AsString() const
{
    const bool semHora = !Data.isValid() || Data.time() == QTime(0, 0);
    const QString momento = semHora ? FormatarData(OuDiaZero(Data.date())) : FormatarDataHora(Data);
    return Juntar({Indice, Descricao, TextoDoBooleano(PermiteVinculado), TextoDoTotal(Total), momento, TipoDoc});
}

void TVEVaECFFormaPagamento::SetAsString(const QString& linha)
{
    if (const QStringList campos = linha.split('|'); campos.size() >= 6)
        *this = {campos[0], campos[1], ParaInteiro(campos[2]) != 0, ParaCurrency(campos[3]), MomentoDoCampo(campos[4]),
                 campos[5]};
}

void Ordenar(TVEVaECFFormasPagamento& formas)
{
    std::ranges::stable_sort(formas, {}, [](const TVEVaECFFormaPagamento& forma) {
        return std::pair(forma.Data.date(), forma.Descricao.trimmed().toUpper());
    });
}

QString TVEVaECFComprovanteNaoFiscal::AsString() const
{
    return Juntar({Indice, Descricao, TextoDoBooleano(PermiteVinculado), FormaPagamento, TextoDoTotal(Total),
                   QString::number(Contador)});
}

void TVEVaECFComprovanteNaoFiscal::SetAsString(const QString& linha)
{
    if (const QStringList campos = linha.split('|'); campos.size() >= 6)
        *this = {campos[0],
                 campos[1],
                 ParaInteiro(campos[2]) != 0,
                 campos[3],
                 ParaCurrency(campos[4]),
                 int(ParaInteiro(campos[5]))};
}

QString TVEVaECFRelatorioGerencial::AsString() const
{
    return Indice + '|' + Descricao + '|' + QString::number(Contador);
}

void TVEVaECFRelatorioGerencial::SetAsString(const QString& linha)
{
    if (const QStringList campos = linha.split('|'); campos.size() >= 3)
        *this = {campos[0], campos[1], int(ParaInteiro(campos[2]))};
}

void TVEVaECFConsumidor::AtribuiConsumidor(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    if (CPF_CNPJ.trimmed().isEmpty())
        throw EVEVaECFErro("CPF/CNPJ Não informado");
    if (Nome.trimmed().isEmpty() && !Endereco.trimmed().isEmpty())
        throw EVEVaECFErro("Para informar o Endereço é necessário informar o Nome");
    documento_ = CPF_CNPJ.trimmed();
    nome_ = Nome.trimmed();
    endereco_ = Endereco.trimmed();
    enviado_ = false;
}

} // namespace velvora::ecf
