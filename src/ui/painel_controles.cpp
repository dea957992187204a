// The controls and buttons that a panel can hold, and their settings.
#include "ui/painel.h"

#include "ui/controlador.h"
#include "ui/controles/caixa_de_texto.h"
#include "ui/controles/escolhas.h"
#include "ui/controles/quadros.h"
#include "ui/tema.h"

#include <QMenu>
#include <QPushButton>

namespace velvora::ui {

// Places the control's frame through the other Poe, then notes the control in the new cell, which
// is where UltimoControle() and Arruma() look for it. The control comes back in its own type, so
// callers can go on to set fields that Controle lacks.
template <typename Tipo>
Tipo& Painel::Poe(Tipo* controle, const Ligacao& ligacao, Qt::Alignment alinhamento)
{
    // The reference points into celulas_, and the next cell added may move it, so it is used at
    // once and not kept.
    Poe(&controle->Moldura(), alinhamento).controle = controle;
    // A free control needs no dataset. A bound one takes the panel's, which comes from Dados() or
    // from the parent at the time this panel was made; with neither, describing it throws.
    if (ligacao.livre)
        *ligacao.livre = controle;
    else if (dataset_)
        controle->Liga(*dataset_, ligacao.coluna);
    else
        throw std::logic_error("A panel needs Dados() before it can bind " + ligacao.coluna.toStdString());
    return *controle;
}

CaixaDeTexto& Painel::Caixa(const QString& legenda, const Ligacao& ligacao)
{
    // The box is already in the row and bound when the callers below set its tipo, mascara or
    // formato.
    return Poe(new CaixaDeTexto(controlador_, legenda), ligacao);
}

Painel& Painel::Campo(const QString& legenda, const Ligacao& ligacao)
{
    Caixa(legenda, ligacao);
    return *this;
}

Painel& Painel::Campo(const QString& legenda, const Ligacao& ligacao, Mascara mascara)
{
    Caixa(legenda, ligacao).mascara = mascara;
    return *this;
}

Painel& Painel::Inteiro(const QString& legenda, const Ligacao& ligacao)
{
    Caixa(legenda, ligacao).tipo = FieldType::Integer;
    return *this;
}

Painel& Painel::Numero(const QString& legenda, const Ligacao& ligacao, int casas)
{
    // Moeda() makes the box a Float with two decimals as formatoNaFalta; the explicit formato
    // comes on top. With casas 3, formato has three decimals and formatoNaFalta still two.
    return Moeda(legenda, ligacao).Formato(MascaraDeCasas(casas));
}

Painel& Painel::Moeda(const QString& legenda, const Ligacao& ligacao)
{
    CaixaDeTexto& caixa = Caixa(legenda, ligacao);
    caixa.tipo = FieldType::Float;
    // Fills the fallback and leaves formato alone, so that a column's own display format can still
    // count.
    caixa.formatoNaFalta = MascaraDeCasas(2);
    return *this;
}

Painel& Painel::Data(const QString& legenda, const Ligacao& ligacao)
{
    Caixa(legenda, ligacao).tipo = FieldType::Date;
    // Formato() acts on the last cell, so it has to come after Caixa() has placed the box.
    return Formato("dd/mm/yyyy");
}

Painel& Painel::Hora(const QString& legenda, const Ligacao& ligacao)
{
    Caixa(legenda, ligacao).tipo = FieldType::Time;
    return Formato("hh:mm");
}

Painel& Painel::Senha(const QString& legenda, const Ligacao& ligacao)
{
    Caixa(legenda, ligacao).OcultaOTexto();
    return *this;
}

Painel& Painel::Codigo(const QString& legenda, const Ligacao& ligacao, const QString& dica, Tarefa pesquisa)
{
    return Campo(legenda, ligacao).BotaoAoLado(dica, icone::Pesquisar, std::move(pesquisa));
}

Painel& Painel::Arquivo(const QString& legenda, const Ligacao& ligacao, const QString& filtro)
{
    return Caminho(legenda, ligacao, false, filtro);
}

Painel& Painel::Pasta(const QString& legenda, const Ligacao& ligacao)
{
    return Caminho(legenda, ligacao, true, {});
}

// Shared by Arquivo() and Pasta(): a text box plus a side button that asks for a path. The trimmed
// caption serves both as the dialog's title and in the button's hint.
Painel& Painel::Caminho(const QString& legenda, const Ligacao& ligacao, bool pasta, const QString& filtro)
{
    const auto escolha = pasta ? Prompts::Escolha::Pasta : Prompts::Escolha::AbrirArquivo;
    const QString titulo = legenda.trimmed();
    Controle& caixa = Caixa(legenda, ligacao);
    // The lambda runs at the click, long after this call, so the texts are copied. &caixa refers
    // to the control itself, not to the local name, and holds for as long as the control lives.
    return BotaoAoLado("Procurar " + titulo, icone::Abrir, [=, this, &caixa] {
        const auto caminho = controlador_.Usuario().EscolherCaminho(escolha, titulo, filtro, caixa.Texto());
        // No path chosen: the text stays as it was and AoMudar does not run.
        if (!caminho)
            return;
        caixa.Define(*caminho);
        // Looked up at the click, so a handler chained after Arquivo() or Pasta() is found too.
        if (caixa.AoMudar)
            caixa.AoMudar();
    });
}

Painel& Painel::Memo(const QString& legenda, const Ligacao& ligacao, int linhas)
{
    // Empty alignment lets the frame fill the height of its cell, where the default would hold it
    // at the bottom.
    Poe(new CaixaDeMemo(controlador_, legenda, linhas), ligacao, {});
    // Needs the row that Poe has just made or reused. It gives that row the spare height here and,
    // through Expande, in each panel around this one.
    Expande(linha_);
    return *this;
}

Painel& Painel::Marca(const QString& legenda, const Ligacao& ligacao, const Value& marcado, const Value& desmarcado)
{
    Poe(new CaixaDeMarcar(controlador_, legenda, marcado, desmarcado), ligacao);
    return *this;
}

Painel& Painel::Radio(const QString& legenda, const Ligacao& ligacao, Opcoes opcoes, int colunas)
{
    Poe(new GrupoDeRadio(controlador_, legenda, std::move(opcoes), colunas), ligacao, {});
    return *this;
}

Painel& Painel::Lista(const QString& legenda, const Ligacao& ligacao, Opcoes opcoes)
{
    Poe(new ListaDeOpcoes(controlador_, legenda, std::move(opcoes)), ligacao);
    return *this;
}

Painel& Painel::Lista(const QString& legenda, const Ligacao& ligacao, ClientDataSet& origem, const QString& chave,
                      const QStringList& exibidas)
{
    Poe(new ListaDeRegistros(controlador_, legenda, origem, chave, exibidas), ligacao);
    return *this;
}

Painel& Painel::ListaEditavel(const QString& legenda, const Ligacao& ligacao, const QStringList& sugestoes)
{
    // PorTexto stores each suggestion as its own text, not as its position in the list.
    Poe(new ListaDeOpcoes(controlador_, legenda, PorTexto(sugestoes)), ligacao).AceitaDigitacao();
    return *this;
}

Painel& Painel::Calendario(const QString& legenda, const Ligacao& ligacao)
{
    Poe(new QuadroDeCalendario(controlador_, legenda), ligacao, {});
    return *this;
}

Painel& Painel::Imagem(const QString& legenda, const Ligacao& ligacao, QSize tamanho)
{
    Poe(new QuadroDeImagem(controlador_, legenda, tamanho), ligacao, Qt::AlignTop);
    return *this;
}

Painel& Painel::Xml(const QString& legenda, const Ligacao& ligacao, int linhas)
{
    Poe(new QuadroDeXml(controlador_, legenda, linhas), ligacao, {});
    Expande(linha_);
    return *this;
}

Painel& Painel::BarraDeProgresso(const QString& legenda, const Ligacao& ligacao)
{
    Poe(new BarraDeAndamento(controlador_, legenda), ligacao);
    return *this;
}

Painel& Painel::Rotulo(const QString& texto)
{
    // Passing a pointer makes the label a free control, so it needs no dataset. The local is
    // dropped on return, but the cell keeps the control, and Guarda() can still fetch it.
    Controle* rotulo = nullptr;
    Poe(new TextoFixo(controlador_, texto), rotulo);
    return *this;
}

Painel& Painel::Botao(Acao& acao, FormaDoBotao forma)
{
    // The cell holds no Controle, so a control setting such as AoSair() right after a button
    // throws. Zero letters asks for no minimum width; a Coluna button also shares the rest of the
    // row.
    Poe(CriaBotao(acao, forma), Qt::AlignBottom).largura = {0, forma == FormaDoBotao::Coluna};
    return *this;
}

Painel& Painel::Botao(const QString& legenda, const QString& icone, Tarefa tarefa)
{
    return Botao(controlador_.NovaAcao(legenda, icone, std::move(tarefa)));
}

Painel& Painel::BotaoDeMenu(const QString& legenda, const std::vector<Acao*>& acoes)
{
    // The task is empty because pressing the button opens the menu instead.
    Botao(legenda, icone::Menu, [] {});
    // The cell just added is the button's. The cast relies on CriaBotao making a QPushButton for
    // the common form.
    auto* botao = static_cast<QPushButton*>(celulas_.back().widget);
    // setMenu() does not take ownership of the menu, so CriaMenu is given the button as well.
    botao->setMenu(CriaMenu(acoes, *botao));
    return *this;
}

Painel& Painel::Navegador()
{
    // The buttons keep the dataset of this moment; a later Dados() on the panel does not redirect
    // them. Dados() must therefore come before Navegador().
    ClientDataSet* dataset = dataset_;
    // Rows count from 0. With five records, the backward buttons work on rows 1 to 4 and the
    // forward ones on rows 0 to 3.
    const auto haAnterior = [=] { return dataset->RowIndex() > 0; };
    const auto haProximo = [=] { return dataset->RowIndex() < dataset->RecordCount() - 1; };
    // This helper runs only inside Navegador() and may capture by reference. The action's own
    // lambda runs at a click, after the locals are gone, so it copies the dataset pointer and the
    // method pointer.
    const auto botao = [&](const char* dica, const char* icone, void (ClientDataSet::*move)(), Condicao condicao) {
        Acao& acao = controlador_.NovaAcao(dica, icone, [=] { (dataset->*move)(); });
        Botao(acao.HabilitadaSe(std::move(condicao)), FormaDoBotao::SoIcone);
    };
    botao("Primeiro", "go-first", &ClientDataSet::First, haAnterior);
    botao("Anterior", "go-previous", &ClientDataSet::Prior, haAnterior);
    botao("Próximo", "go-next", &ClientDataSet::Next, haProximo);
    botao("Último", "go-last", &ClientDataSet::Last, haProximo);
    return *this;
}

// Gives the control in the last cell. An empty panel, or a last cell with a button, an inner panel
// or an included widget, throws, so a setting must directly follow its control.
Controle& Painel::UltimoControle()
{
    if (Vazio() || !celulas_.back().controle)
        throw std::logic_error("This setting must follow a control.");
    return *celulas_.back().controle;
}

Painel& Painel::Guarda(Controle*& controle)
{
    controle = &UltimoControle();
    return *this;
}

Painel& Painel::Inicial(const Value& valor)
{
    // Sets the value right away, while the window is being described.
    UltimoControle().Define(valor);
    return *this;
}

Painel& Painel::NaFalta(const Value& valor)
{
    UltimoControle().naFalta = valor;
    return *this;
}

Painel& Painel::SomenteLeitura()
{
    UltimoControle().SomenteLeitura(true);
    return *this;
}

Painel& Painel::SomenteLeituraSe(Condicao condicao)
{
    UltimoControle().somenteLeituraSe = std::move(condicao);
    return *this;
}

// Works on option lists and text boxes. With another kind of control the cast to a reference
// throws std::bad_cast, so a wrong description fails as soon as it is run.
Painel& Painel::Maiusculas()
{
    if (auto* lista = dynamic_cast<ListaDeOpcoes*>(&UltimoControle()))
        lista->maiusculas = true;
    else
        dynamic_cast<CaixaDeTexto&>(UltimoControle()).maiusculas = true;
    return *this;
}

Painel& Painel::Limite(int letras)
{
    // Memos and text boxes each have their own limite; other controls end in std::bad_cast, as in
    // Maiusculas().
    if (auto* memo = dynamic_cast<CaixaDeMemo*>(&UltimoControle()))
        memo->limite = letras;
    else
        dynamic_cast<CaixaDeTexto&>(UltimoControle()).limite = letras;
    return *this;
}

Painel& Painel::Formato(const QString& mascara)
{
    dynamic_cast<CaixaDeTexto&>(UltimoControle()).formato = mascara;
    return *this;
}

Painel& Painel::BotaoAoLado(const QString& dica, const QString& icone, Tarefa tarefa)
{
    Acao& acao = controlador_.NovaAcao(dica, icone, std::move(tarefa)).SemValidar();
    // The button joins the control and gets no cell of its own. The control thus stays the last
    // one described, and Codigo(...).AoSair(...) still reaches the box.
    UltimoControle().Acrescenta(CriaBotao(acao, FormaDoBotao::SoIcone));
    return *this;
}

Painel& Painel::AoMudar(Tarefa tarefa)
{
    // Each control has one task per event: a second AoMudar() replaces the first. The same goes
    // for AoEntrar() and AoSair().
    UltimoControle().AoMudar = std::move(tarefa);
    return *this;
}

Painel& Painel::AoEntrar(Tarefa tarefa)
{
    UltimoControle().AoEntrar = std::move(tarefa);
    return *this;
}

Painel& Painel::AoSair(Tarefa tarefa)
{
    UltimoControle().AoSair = std::move(tarefa);
    return *this;
}

Painel& Painel::AoEnter(Tarefa tarefa)
{
    return AoTeclar(Qt::Key_Return, std::move(tarefa));
}

Painel& Painel::AoTeclar(Qt::Key tecla, Tarefa tarefa)
{
    UltimoControle().AoTeclar(tecla, std::move(tarefa));
    return *this;
}

} // namespace velvora::ui
