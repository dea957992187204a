// Writes a printer's RFD files: one signed text file for each fiscal day, with every coupon, item, payment and other
// document. It is linked to the printer component, which tells it of each operation. The day gathers in line files
// under DirECFLog, and its file is built at the reduction Z or when a new day is noticed.
#pragma once

#include "base/erro.h"
#include "ecf/acessorios.h"
#include "ecf/paf/ead.h"
#include "ecf/paf/rfd_cupom.h"
#include "ecf/total_geral.h"

namespace velvora::ecf {

class EVEVaRFDDirInvalido : public Erro {
public:
    using Erro::Erro;
};

class EVEVaRFDSH_Invalido : public Erro {
public:
    using Erro::Erro;
};

class EVEVaRFDINIIncompleto : public Erro {
public:
    using Erro::Erro;
};

QString IdentificadorRFD(const QString& texto);

/// What VEVaRFD.ini keeps of one printer and its user. The operator completes by hand what the printer does not tell.
struct ControleRFD {
    TextoAte<15> AtoCotepe = "PC5207 01.00.00";
    int ECF_CROAtual = 0;
    TextoNormalizado<IdentificadorRFD> ECF_RFDID;
    QDateTime ECF_DataHoraSwBasico;

    TextoAte<40> CONT_RazaoSocial;
    DigitosAte<14> CONT_CNPJ, CONT_IE;
    TextoAte<120> CONT_Endereco;
    int CONT_NumUsuario = -1;
    QDateTime CONT_DataHoraCadastro;
    int CONT_CROCadastro = -1;
    std::optional<TotalGeral> CONT_GTCadastro;
};

class TVEVaRFD final : public EscritorRFD, public ControleRFD {
public:
    DigitosAte<14> SH_CNPJ, SH_IE, SH_IM;
    DigitosAte<6> SH_COO;
    TextoAte<40> SH_RazaoSocial, SH_NomeAplicativo;
    TextoAte<2> SH_NumeroAplicativo;
    TextoAte<10> SH_VersaoAplicativo;
    TextoAte<42> SH_Linha1, SH_Linha2;

    /// Refuse printers with a detail memory, which make their own files.
    bool IgnoraEcfMfd = true;

    /// Give it a key (OnGetChavePrivada or ArquivoChavePadrao), or sign the file yourself in OnCalcEAD.
    TVEVaEAD Assinador;
    std::function<void(const QString& arquivo)> OnCalcEAD;
    /// Replaces the check value of the line files; an empty one is left out.
    std::function<QByteArray(const QByteArray& linha)> OnCalcHashLog;
    /// The key of the check value; CONT_CNPJ when it gives none.
    std::function<QString()> OnGetKeyHashLog;

    /// "RFD" beside the program unless set.
    QString DirRFD() const;
    void SetDirRFD(const QString& pasta);
    /// These are empty while inactive.
    const QString& DirECF() const { return dirECF_; }
    QString DirECFLog() const { return NaPastaDoECF("log"); }
    QString DirECFMes() const { return PastaDoMes(diaMov_); }
    QString ArqINI() const { return NaPastaDoECF("VEVaRFD.ini"); }
    QString ArqRFD() const { return NomeArqRFD(diaMov_); }
    QString ArqReducaoZ() const;
    QString NomeArqRFD(QDate dia) const;
    QString ArqRFDID() const;
    QDate DiaMov() const { return diaMov_; }

    bool Ativo() const override { return ativo_; }
    void Ativar() override;
    void Desativar() override;
    void VerificaParametros() override;
    void LerINI();
    void GravarINI() const;
    /// "BEMATECH | ECF-IF MP-20 FI" for BE1, the brand alone when the model is unknown, or nothing.
    QString AchaRFDID(const QString& RFDID) const;
    /// Writes the table of brands and models, unless the file exists.
    static void CriarArqRFDID(const QString& arquivo);

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item, Currency valorDescAcres) override;
    void CancelaItemVendido(int numItem) override;
    void SubTotalizaCupom(Currency descontoAcrescimo) override;
    void EfetuaPagamento(const QString& descricaoFormaPagto, Currency valor) override;
    void FechaCupom() override;
    void CancelaCupom(int COO) override;
    void Documento(const QString& denominacao) override;
    void ReducaoZ(const QString& dadosReducaoZ) override;

private:
    class ArquivoDoDia;

    TVEVaECF& Impressora() const;
    QDateTime Agora() const;
    QString NaPastaDoECF(const QString& nome) const;
    QString PastaDoMes(QDate dia) const;
    QString NoLog(const QString& nome) const;
    static void GarantirPasta(const QString& pasta);

    void CarregarControle();
    QString FaltasDoIdentificador() const;
    void VerificaTrocaDia();
    void VerificaTrocaDiaSeAtrasado();
    void MudarDiaPara(QDate dia);
    void GravarDadosUltimaReducaoZ();

    void AnotarConsumidor();
    void GravarCupom() const;
    void Descarrega();
    void AnotarDocumento(const QString& denominacao);
    void CancelarCupomDescarregado(int COO);
    QByteArray CalcHashLinha(const QByteArray& linha) const;
    QByteArray ComHash(const QByteArray& linha) const;
    void GravarLinhasTemp(const QString& arquivo, const QByteArrayList& linhas) const;
    QByteArrayList LerLinhasTemp(const QString& arquivo) const;
    /// Takes the check value off the line. Whether it matched; a line without one is accepted.
    bool VerificaHashLinha(QByteArray& linha) const;
    void GerarArqRFD();

    bool ativo_ = false;
    QString dirRFD_, dirECF_, numSerie_;
    QDate diaMov_;
    TVEVaRFDCupom cupom_;
};

} // namespace velvora::ecf
