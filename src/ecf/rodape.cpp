#include "ecf/rodape.h"

#include "base/numeros.h"

namespace velvora::ecf {
namespace {

/// The items that have a value, each after its label.
QString Rotulados(std::initializer_list<std::pair<const char*, QString>> itens)
{
    QStringList partes;
    for (const auto& [rotulo, valor] : itens)
        if (!valor.isEmpty())
            partes << rotulo + valor;
    return partes.join(' ');
}

QString SePositivo(Currency valor)
{
    return valor > 0 ? FormatarMilhar(valor) : QString();
}

QString LinhaDoAbastecimento(const TVEVARodapeAbastecimento& abastecimento)
{
    const auto encerrante = [](double litros) { return ZerosEsquerda(FormatarDecimal(litros, 3), 11); };
    return "#CF:B" + ZerosEsquerda(abastecimento.Bico, 2) + " EI" + encerrante(abastecimento.EI) + " EF" +
           encerrante(abastecimento.EF) + " V" + FormatarDecimal(abastecimento.Volume, 3) +
           (abastecimento.Automatico ? "A" : "") + (abastecimento.Manual ? "M" : "");
}

QString LinhaDoRestaurante(const TVEVaECFRodapeRestaurante& restaurante)
{
    return Rotulados({{"ECF:", ZerosEsquerda(restaurante.ECF, 3)},
                      {restaurante.ContaCliente ? "Conta de Cliente " : "Mesa ", restaurante.Mesa},
                      {"CER:", ZerosEsquerda(restaurante.CER, 4)},
                      {"COO:", ZerosEsquerda(restaurante.COO, 6)}});
}

QString LinhaDaNotaLegal(const TVEVaECFRodapeNotaLegalDF& nota)
{
    return QString(nota.ProgramaDeCredito ? "NOTA LEGAL (PROGRAMA DE CRÉDITOS): " : "NOTA LEGAL: ") +
           "ICMS=" + FormatarDecimal(nota.ValorICMS) + " ISS=" + FormatarDecimal(nota.ValorISS);
}

QString LinhaDoImposto(const TVEVaECFRodapeImposto& imposto)
{
    const bool curto = imposto.ModoCompacto;
    const QString valores =
        Rotulados({{"R$", SePositivo(imposto.ValorAproximado)},
                   {curto ? "Fed R$" : "Federal R$", SePositivo(imposto.ValorAproximadoFederal)},
                   {curto ? "Est R$" : "Estadual R$", SePositivo(imposto.ValorAproximadoEstadual)},
                   {curto ? "Mun R$" : "Municipal R$", SePositivo(imposto.ValorAproximadoMunicipal)}});
    if (valores.isEmpty())
        return {};
    const QString legenda = curto ? "Trib. aprox.:" : "Valor aproximado dos tributos:";
    return Rotulados({{"", imposto.Texto.isEmpty() ? legenda : imposto.Texto},
                      {"", valores},
                      {"Fonte: ", imposto.Fonte},
                      {"", imposto.Chave}});
}

} // namespace

QString SemRotuloMD5(const QString& texto)
{
    for (const QString rotulo : {"MD-5:", "MD5:", "MD5"})
        if (texto.startsWith(rotulo, Qt::CaseInsensitive))
            return texto.mid(rotulo.size());
    return texto;
}

QStringList TVEVaECFRodape::Linhas() const
{
    QStringList linhas{Rotulados({{"MD-5:", MD5}, {"PV", PreVenda}, {"DAV", Dav}, {"DAV-OS", DavOs}, {"NF:", NF}}),
                       Rotulados({{"Placa: ", Placa}, {"KM: ", QtdeKM}})};
    if (PostoCombustivel.Imprimir)
        std::ranges::transform(PostoCombustivel, std::back_inserter(linhas), LinhaDoAbastecimento);
    if (Restaurante.Imprimir)
        linhas << LinhaDoRestaurante(Restaurante);
    if (CupomMania)
        linhas << "CUPOM MANIA";
    if (MinasLegal)
        linhas << "MINAS LEGAL";
    if (ParaibaLegal)
        linhas << "PARAÍBA LEGAL";
    if (NotaLegalDF.Imprimir)
        linhas << LinhaDaNotaLegal(NotaLegalDF);
    linhas << LinhaDoImposto(Imposto);
    linhas.removeAll("");
    return linhas;
}

void TVEVaECFRodape::Clear()
{
    Dav = DavOs = PreVenda = NF = QString();
    Restaurante = {.Mesa = Restaurante.Mesa, .ContaCliente = Restaurante.ContaCliente};
    NotaLegalDF.ValorICMS = NotaLegalDF.ValorISS = 0;
    Imposto = {.Texto = Imposto.Texto};
}

} // namespace velvora::ecf
