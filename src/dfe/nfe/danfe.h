// The base of the NF-e print layouts: their options, the forms of an item's numbers, and the link to the NF-e
// component. It draws nothing itself, so the note list can print without depending on a display.
#pragma once

#include "base/currency.h"
#include "dfe/impresso.h"
#include "dfe/nfe/codigos.h"

namespace velvora::nfe {

struct TNFe;
class TVEVaNFe;

/// How quantities and unit values are printed: by a count of decimals or by a mask.
struct TCasasDecimais {
    TDetFormato Formato = tdetInteger;
    int _qCom = 2;   ///< 0 to 4; anything else counts as 2.
    int _vUnCom = 2; ///< 0 to 10; anything else counts as 2.
    QString _Mask_qCom = ",0.00";
    QString _Mask_vUnCom = ",0.00";
};

struct OpcoesDoDANFE : OpcoesDoImpresso {
    TdfeTipoImpressao TipoDANFE = tiSemGeracao; ///< Also the print type of each new note.
    bool ImprimeNomeFantasia = false;
    bool ImprimirTotalLiquido = true;
    QString ProtocoloNFe;
    TCasasDecimais CasasDecimais;
    QString ExibirResumoCanhoto_Texto;
    bool FormularioContinuo = false;
    int TamanhoFonte_DemaisCampos = 10;
    int ProdutosPorPagina = 0;
    bool ImprimirDetalhamentoEspecifico = true;
    bool NFeCancelada = false;
    bool ImprimirItens = true;
    Currency vTroco;
    bool ViaConsumidor = true;
    int TamanhoLogoHeight = 0, TamanhoLogoWidth = 0, RecuoEndereco = 0, RecuoEmpresa = 0;
    bool LogoemCima = false;
    int TamanhoFonteEndereco = 0, RecuoLogo = 0;
    bool TributosSeparadamente = false;
    Currency vTribFed, vTribEst, vTribMun;
    QString FonteTributos, ChaveTributos;
    bool ImprimeEmUmaLinha = true;
    bool ImprimeDescAcrescItem = true;
    bool UsaCodigoEanImpressao = false;

    enum class Decimais { Sempre, SoNaFracao };
    QString FormatQuantidade(double valor, Decimais decimais = Decimais::Sempre) const;
    QString FormatValorUnitario(double valor) const;
    QString ManterCodigo(const QString& cEAN, const QString& cProd) const;
    QString ManterNomeImpresso(const QString& xNome, const QString& xFant) const;

    // The commercial value and, on a second line, the taxable one when there is any.
    QString ManterQuantidades(double qCom, double qTrib) const;
    QString ManterUnidades(const QString& uCom, const QString& uTrib) const;
    QString ManterValoresUnitarios(double vUnCom, double vUnTrib) const;
};

class TVEVaNFeDANFEClass : public OpcoesDoDANFE, public Ligacao<TVEVaNFeDANFEClass, TVEVaNFe> {
public:
    virtual ~TVEVaNFeDANFEClass();
    Q_DISABLE_COPY_MOVE(TVEVaNFeDANFEClass)

    TVEVaNFe* VEVaNFe() const { return Ligado(); }
    /// The other end of TVEVaNFe::SetDANFE.
    void SetVEVaNFe(TVEVaNFe* componente);

    /// Where the PDF of a note, and of an event, is written. Only the digits of `id` count.
    QString ArquivoPDFDaNota(const QString& id) const;
    QString ArquivoPDFDoEvento(const QString& id) const;

    // With no note, every note of the component's list. What a layout does not print throws.
    virtual void ImprimirDANFE(const TNFe* nota = nullptr);
    virtual void ImprimirDANFECancelado(const TNFe* nota = nullptr);
    virtual void ImprimirDANFEResumido(const TNFe* nota = nullptr);
    virtual void ImprimirDANFEPDF(const TNFe* nota = nullptr);
    virtual void ImprimirDANFEResumidoPDF(const TNFe* nota = nullptr);
    virtual void ImprimirEVENTO(const TNFe* nota = nullptr);
    virtual void ImprimirEVENTOPDF(const TNFe* nota = nullptr);
    virtual void ImprimirINUTILIZACAO(const TNFe* nota = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(const TNFe* nota = nullptr);

protected:
    /// The layout's name, for messages.
    explicit TVEVaNFeDANFEClass(const char* nome) : nome_(nome) {}

    QString ArquivoPDF(const QString& id, const QString& sufixo) const;

private:
    [[noreturn]] void NaoImplementado(const QString& operacao) const { ImpressaoNaoImplementada(operacao, nome_); }

    const char* nome_;
};

/// The component's layout. Throws EVEVaNFeException when it has none.
TVEVaNFeDANFEClass& ExigirDANFE(const TVEVaNFe& componente);

} // namespace velvora::nfe
