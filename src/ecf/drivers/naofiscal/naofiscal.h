// The fiscal printer emulated on a plain text printer. It keeps what a fiscal printer keeps in its memory in
// "VEVaECF001.INI" (a format of its own, apart from the emulated printer's "vevaecf001.ini"), lays out every document
// itself and marks every page as not being a fiscal document.
//
// The memory is one value: an operation changes a copy, saves it whole, and only then adopts it. What a document
// prints goes first to a journal file beside the memory file, so that lines lost to a stop are printed once by the
// next activation.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/naofiscal/leiaute.h"
#include "ecf/drivers/naofiscal/memoria.h"

#include <QFile>

namespace velvora::ecf {

class TVEVaECFNaoFiscal : public TVEVaECFClass {
public:
    explicit TVEVaECFNaoFiscal(TVEVaECF& dono);
    ~TVEVaECFNaoFiscal() override;

    /// Empty for "VEVaECF" and the printer's number with three digits, beside the program.
    QString NomeArqINI() const;
    void SetNomeArqINI(const QString& nome);
    /// The printer's number for the default file name; 1 or less gives "001".
    int Tag = 0;
    /// Asked at every activation while the memory file says "Aviso_Legal=SIM"; any answer but true stops it. Without
    /// one, the operator is asked.
    std::function<bool(const QString& aviso)> OnAvisoLegal;

    const MemoriaNaoFiscal& Memoria() const { return memoria_; }
    ComandosDaImpressora& Comandos() { return memoria_.Comandos; }

    void Ativar() override;
    void Desativar() override;
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    int Colunas() const override { return memoria_.Colunas; }

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override { return memoria_.GrandeTotal; }
    QDateTime DataMovimento() override { return memoria_.Dia; }
    QDateTime DataHoraSB() override;
    bool HorarioVerao() override { return memoria_.Verao; }
    bool Arredonda() override { return ArredondaItemMFD; }

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override { CarregaFormasPagamento(); }
    TVEVaECFFormaPagamento* AchaFPGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase,
                                             bool ignorarAcentos) override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    TVEVaECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                   bool ignorarCase) override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;

    void AbreGaveta() override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void CortaPapel(bool corteParcial) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;

private:
    // The memory file (naofiscal.cpp)
    void LeArqINI();
    /// The whole memory, as it is now, into the file.
    void GravaArqINI() { Gravar(memoria_); }
    void Gravar(const MemoriaNaoFiscal& memoria);
    /// Changes a copy, saves it, and adopts it; nothing changes when either step raises.
    void Alterar(const std::function<void(MemoriaNaoFiscal&)>& mudanca);
    void AvisoLegal();
    QString ArqBuffer() const;

    // Paper and journal
    void AbreArquivoBuffer();
    void ZeraBuffer();
    void GravaBuffer();
    void ImprimeString(const QByteArray& texto);
    void ImprimeBuffer();
    void ImprimeLista(const QByteArrayList& lista);
    /// The lines, put at once on paper, before the memory changes.
    void Imprimir(const QByteArrayList& linhas);
    /// Opens a document: checks the day and the printer, counts the COO, prints the header, and saves the memory
    /// with the lines in the journal before they are printed.
    void IniciaDocumento(MemoriaNaoFiscal& memoria, bool novoDia, const QByteArrayList& linhas);
    /// The lines into the journal, then the memory into its file and into use, then the lines on paper. Lines that a
    /// stop keeps from the paper stay in the journal for the next activation.
    void GuardaEImprime(MemoriaNaoFiscal& memoria, const QByteArrayList& linhas);
    QByteArrayList Cabecalho(const MemoriaNaoFiscal& memoria);
    QByteArrayList Rodape();
    void ChecarProntidao();

    // Lines
    Leiaute Linhas() const { return {memoria_.Colunas}; }
    QByteArray Texto(const QString& texto) { return CodificarPaginaDeCodigoECF(texto); }
    QByteArray Expandido(const QByteArray& texto, bool justificado = false) const;
    QByteArray Valor(QStringView mascara, Currency valor) const;
    QByteArrayList Fechamento(const MemoriaNaoFiscal& memoria) const;
    QByteArrayList LeituraXZ(const MemoriaNaoFiscal& memoria) const;
    QByteArray Datado(const QDateTime& quando, QStringView mascara) const;

    // Documents
    void ExigirEstado(std::initializer_list<TVEVaECFEstado> aceitos, const QString& recusa);
    static void LimparDocumento(MemoriaNaoFiscal& memoria);
    Currency CalculaTotalItem(double valorUnitario, double qtd) const;
    template <typename Tabela, typename Entrada>
    void Programar(Tabela MemoriaNaoFiscal::*tabela, QString& descricao,
                   const std::function<void(const Entrada&)>& nova);

    MemoriaNaoFiscal memoria_;
    QString nomeArqINI_;
    QString arqINI_;
    QFile arqBuf_;
    QByteArrayList buffer_;
};

} // namespace velvora::ecf
