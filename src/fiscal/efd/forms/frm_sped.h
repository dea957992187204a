// The SPED generator: chooses the company, the period and the blocks of either file, and keeps their settings.
#pragma once

#include "fiscal/efd/forms/campos_do_sped.h"
#include "fiscal/efd/geracao.h"
#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

#include <QElapsedTimer>

#include <map>

namespace velvora::fiscal {

class TFrmSPED : public ui::TFrmPadrao {
public:
    /// `encerraAplicativo` runs when the user gives up on the access password.
    TFrmSPED(TDmSPED& sped, ui::Tarefa encerraAplicativo);

protected:
    void FormShow() override;

private:
    /// One file's page: a tick box for each block, by its letter.
    struct PaginaDoArquivo {
        ui::Painel* painel = nullptr;
        std::map<QChar, ui::Controle*> blocos;
        ui::Controle* semEntradas = nullptr;

        ui::Painel& Descreve(ui::Painel& paginas, const QString& titulo, const QStringList& legendas);
        bool Marcado(QChar bloco) const { return blocos.at(bloco)->Valor().Flag(); }
    };
    /// A label over a progress bar.
    struct Indicador {
        ui::Controle* rotulo = nullptr;
        ui::Controle* barra = nullptr;

        void Descreve(ui::Painel& painel);
        void Mostra(const QString& texto, qint64 feito = 0, qint64 total = 0) const;
    };

    void DescreveIcmsIpi(ui::Painel& paginas);
    void DescreveSaldos(ui::Painel& painel);
    /// What the period chosen opens with: carried from the file of the period before, or to be given.
    void MostraAbertura();
    SaldosCredores SaldosInformados() const;
    void DescreveContribuicoes(ui::Painel& paginas);
    void AplicaExibicao();
    void ExigeSenha();

    void EdtCodEmpExit();
    Row CarregaEmpresa();
    void GravaConfiguracao();
    void GeraArquivo();
    OpcoesDaEfd OpcoesDe(const PaginaDoArquivo& pagina) const;
    bool ConfirmaEntradas(const QStringList& notas);
    /// Answers the file's path.
    QString Gera(const OpcoesDaEfd& opcoes);
    AndamentoDaEfd Andamento();

    TDmSPED& sped_;
    const ui::Tarefa encerraAplicativo_;
    CamposDoSped configuracao_;
    ui::Acao& ActGerarSPED;
    ui::Acao& ActEncerrar;

    ui::Painel* geracao_ = nullptr;
    ui::CamposDePeriodo periodo_;
    PaginaDoArquivo icmsIpi_, contribuicoes_;
    ui::Controle* EdtCodEmp = nullptr;
    ui::Controle* ChSTIPI = nullptr;
    ui::Controle* ChDespesasAcessorias = nullptr;
    ui::Controle* DataInvent = nullptr;
    ui::Controle* ChBensConsumo = nullptr;
    ui::Controle* EdtNumRecAnterior = nullptr;
    ui::Controle* origemDosSaldos_ = nullptr;
    ui::Controle* saldoIcms_ = nullptr;
    ui::Controle* saldoIpi_ = nullptr;
    ClientDataSet saldosSt_{FieldList{{"UF", FieldType::Text, 2}, {"SALDO", FieldType::Float, 0, false, "#,##0.00"}}};
    bool saldosTransportados_ = false;
    ui::Controle* nomeDaEmpresa_ = nullptr;
    Indicador etapa_, bloco_;
    QElapsedTimer desdeAPintura_;
};

} // namespace velvora::fiscal
