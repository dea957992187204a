/*
 * Formats the item values that print layouts show and supplies the base that those layouts derive
 * from. The Manter functions choose between two texts or stack the commercial value over the
 * taxable one, and the numbers among them go through Formatar, which applies the configured
 * decimals or mask. The printing methods here all throw, so a layout overrides the ones it
 * supports. ExigirDANFE is how a caller holding the component reaches its layout.
 */
#include "dfe/nfe/danfe.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {
namespace {

// Holds a reference to the mask, so it must not outlive the options it was made from; here it
// lives only during the call to Formatar.
struct FormaDoNumero {
    int casas, maximoDeCasas;
    const QString& mascara;
};

QString Formatar(double valor, TDetFormato formato, const FormaDoNumero& forma)
{
    if (formato == tdetMascara)
        return FormatarNumero(forma.mascara.isEmpty() ? QString(",0.00") : forma.mascara, valor);
    // A count out of range falls back to 2 instead of being cut to the limit: for quantities,
    // whose limit is 4, a setting of 5 prints two decimals. In mask format the count is not looked
    // at.
    const int casas = forma.casas < 0 || forma.casas > forma.maximoDeCasas ? 2 : forma.casas;
    return casas == 0 ? FormatarDecimal(valor, 0) : FormatarMilhar(valor, casas);
}

QString DuasLinhas(const QString& primeira, const QString& segunda)
{
    return segunda.isEmpty() ? primeira : primeira + '\n' + segunda;
}

} // namespace

QString OpcoesDoDANFE::FormatQuantidade(double valor, Decimais decimais) const
{
    // With SoNaFracao a whole quantity skips the configured format: 3 prints without decimals,
    // while 3.5 goes on to the configured count or mask.
    if (decimais == Decimais::SoNaFracao && valor <= std::trunc(valor))
        return FormatarNumero(u"0.##########", valor);
    return Formatar(valor, CasasDecimais.Formato, {CasasDecimais._qCom, 4, CasasDecimais._Mask_qCom});
}

QString OpcoesDoDANFE::FormatValorUnitario(double valor) const
{
    return Formatar(valor, CasasDecimais.Formato, {CasasDecimais._vUnCom, 10, CasasDecimais._Mask_vUnCom});
}

QString OpcoesDoDANFE::ManterCodigo(const QString& cEAN, const QString& cProd) const
{
    // The product's own code is the fallback, both when the option is off and when the item has no
    // EAN.
    return (UsaCodigoEanImpressao && !cEAN.isEmpty() ? cEAN : cProd).trimmed();
}

QString OpcoesDoDANFE::ManterNomeImpresso(const QString& xNome, const QString& xFant) const
{
    return ImprimeNomeFantasia && !xFant.isEmpty() ? xFant : xNome;
}

QString OpcoesDoDANFE::ManterQuantidades(double qCom, double qTrib) const
{
    // A taxable quantity of zero counts as absent and adds no second line.
    return DuasLinhas(FormatQuantidade(qCom), qTrib > 0 ? FormatQuantidade(qTrib) : QString());
}

QString OpcoesDoDANFE::ManterUnidades(const QString& uCom, const QString& uTrib) const
{
    // Here the second line depends on the text of uTrib and not on a quantity.
    return DuasLinhas(uCom.trimmed(), uTrib.trimmed());
}

QString OpcoesDoDANFE::ManterValoresUnitarios(double vUnCom, double vUnTrib) const
{
    return DuasLinhas(FormatValorUnitario(vUnCom), vUnTrib > 0 ? FormatValorUnitario(vUnTrib) : QString());
}

TVEVaNFeDANFEClass::~TVEVaNFeDANFEClass() = default;

void TVEVaNFeDANFEClass::SetVEVaNFe(TVEVaNFe* componente)
{
    Ligar(componente);
}

QString TVEVaNFeDANFEClass::ArquivoPDF(const QString& id, const QString& sufixo) const
{
    return OpcoesDoImpresso::ArquivoPDF(VEVaNFe(), id, sufixo);
}

QString TVEVaNFeDANFEClass::ArquivoPDFDaNota(const QString& id) const
{
    // The suffix keeps this file apart from an event's PDF even when both ids have the same
    // digits.
    return ArquivoPDF(id, "-nfe.pdf");
}

QString TVEVaNFeDANFEClass::ArquivoPDFDoEvento(const QString& id) const
{
    return ArquivoPDF(id, "-procEventoNFe.pdf");
}

// This and the printing methods below do not return. An override must do the whole job and not
// call the base version.
void TVEVaNFeDANFEClass::ImprimirDANFE(const TNFe*)
{
    NaoImplementado("Imprimir");
}

void TVEVaNFeDANFEClass::ImprimirDANFECancelado(const TNFe*)
{
    NaoImplementado("ImprimirCancelado");
}

void TVEVaNFeDANFEClass::ImprimirDANFEResumido(const TNFe*)
{
    NaoImplementado("ImprimirResumido");
}

void TVEVaNFeDANFEClass::ImprimirDANFEPDF(const TNFe*)
{
    NaoImplementado("ImprimirDANFEPDF");
}

void TVEVaNFeDANFEClass::ImprimirDANFEResumidoPDF(const TNFe*)
{
    NaoImplementado("ImprimirDANFEResumidoPDF");
}

void TVEVaNFeDANFEClass::ImprimirEVENTO(const TNFe*)
{
    NaoImplementado("Imprimir");
}

void TVEVaNFeDANFEClass::ImprimirEVENTOPDF(const TNFe*)
{
    NaoImplementado("ImprimirPDF");
}

void TVEVaNFeDANFEClass::ImprimirINUTILIZACAO(const TNFe*)
{
    NaoImplementado("Imprimir");
}

void TVEVaNFeDANFEClass::ImprimirINUTILIZACAOPDF(const TNFe*)
{
    NaoImplementado("ImprimirPDF");
}

TVEVaNFeDANFEClass& ExigirDANFE(const TVEVaNFe& componente)
{
    // The link is not owning and may be empty, so it is tested before use. The reference returned
    // holds only while the layout exists.
    if (!componente.DANFE())
        throw EVEVaNFeException("Componente DANFE não associado.");
    return *componente.DANFE();
}

} // namespace velvora::nfe
