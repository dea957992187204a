/*
 * Builds a search from a description given by the derived window and returns the id of the row
 * chosen. Localizar turns the controls into one statement through Consulta and opens the grid with
 * it. Choosing a row writes its id to the caller's variable and closes the window.
 */
#include "commercial/documentos/forms/frm_consulta_de_documentos.h"

#include "base/numeros.h"
#include "shell/contexto.h"

namespace velvora {

// The base class is built first, so it reads the title before the description is moved into
// descricao_. The variable behind `resultado` must outlive the window.
TFrmConsultaDeDocumentos::TFrmConsultaDeDocumentos(Contexto& ctx, Descricao descricao, int& resultado)
    : TFrmPadrao(ctx.prompts, descricao.titulo), ctx_(ctx), descricao_(std::move(descricao)), resultado_(resultado),
      CdsConsulta(ctx.db)
{
    QStringList tipos;
    for (const TipoDeConsulta& tipo : descricao_.tipos)
        tipos << tipo.legenda;
    // The position of the search by name becomes the initial option, so the description needs an
    // entry of that kind.
    const auto porNome = std::ranges::find(descricao_.tipos, Busca::NomeNoPeriodo, &TipoDeConsulta::busca);
    ui::Acao& localizar = NovaAcao("F2 - Localizar", ui::icone::Pesquisar, [this] { Localiza(); }).Tecla(Qt::Key_F2);

    ui::Painel& periodo = Corpo().GrupoAoLado("Período");
    periodo_.Descreve(periodo, ctx.relogio.DataAtual()).Linha().Marca(descricao_.legendaDaOutraData, outraData_);
    Corpo()
        .Radio(" Tipo de Consulta ", tipo_, ui::PorIndice(tipos), 2)
        .Inicial(int(porNome - descricao_.tipos.begin()));
    Corpo().Radio(" Confirmados ", confirmados_, {{"0 - Sim", "S"}, {"1 - Não", "N"}, {"2 - Todos", ""}}).Inicial("");
    Corpo().Linha().Campo(" Localizar ", texto_).Estica().Botao(localizar);

    grade_ = &Corpo().Grade(CdsConsulta, descricao_.colunas).AoEscolher([this] {
        resultado_ = CdsConsulta["ID"].Int();
        Close();
    });
    Rodape().Espaco().Botao(AcaoDeFechar("F10 - Encerrar").Tecla(Qt::Key_F10));
    CdsConsulta.SetDisplayFormat({"VALOR_TOTAL"}, ctx.paf.gMascaraDec());
    Tamanho(860, 560);
}

void TFrmConsultaDeDocumentos::FormShow()
{
    // Leaving without a choice thus gives 0, not the id from an earlier search.
    resultado_ = 0;
}

const TFrmConsultaDeDocumentos::TipoDeConsulta& TFrmConsultaDeDocumentos::TipoEscolhido() const
{
    return descricao_.tipos.at(tipo_->Valor().Int());
}

Sql TFrmConsultaDeDocumentos::Consulta() const
{
    const auto& [legenda, busca, coluna] = TipoEscolhido();
    const QString texto = texto_->Texto();
    Sql sql(descricao_.select);
    // Column names come from the description and go into the text; what the user types travels as
    // a parameter. Typing "mar" searches for "MAR%", the names that begin so. A number is compared
    // as text, the other codes as integers.
    if (busca == Busca::NomeNoPeriodo)
        sql.Add(QString("where upper(%1) like :texto").arg(coluna), {{"texto", QString(texto.toUpper() + '%')}});
    else
        sql.Add(QString("where %1 = :texto").arg(coluna),
                {{"texto", busca == Busca::Numero ? Value(texto) : Value(Value(ParaInteiro(texto)).Int())}});

    // An id or a number is looked up whatever its date.
    if (busca == Busca::CodigoNoPeriodo || busca == Busca::NomeNoPeriodo) {
        const auto [inicio, fim] = periodo_.Valor();
        const QString& data = outraData_->Valor().Flag() ? descricao_.colunaDaOutraData : descricao_.colunaDaData;
        sql.Add(QString("and %1 between :inicio and :fim").arg(data), {{"inicio", inicio}, {"fim", fim}});
    }
    // Can start with "and" because both branches above have written a "where".
    if (!confirmados_->Valor().IsBlank())
        sql.Add("and confirmada = :confirmada", {{"confirmada", confirmados_->Valor()}});
    return sql.Add("order by id");
}

void TFrmConsultaDeDocumentos::Localiza()
{
    CdsConsulta.Open(Consulta());
    grade_->Foca();
}

} // namespace velvora
