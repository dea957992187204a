#include "dfe/xml/leiaute.h"

#include "base/numeros.h"
#include "dfe/erro.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <algorithm>
#include <cstring>

namespace velvora::dfe {

/// A group's children stand in the order in which the description reads them, so the search starts past the name
/// found last and goes round, and each is found at once.
bool Leiaute::Lidos::Tem(size_t desde, std::string_view nome, size_t& cursor) const
{
    for (size_t i = cursor; i < fins.size(); ++i) {
        if (EhONome(i, nome))
            return cursor = i, true;
    }
    for (size_t i = desde; i < cursor; ++i) {
        if (EhONome(i, nome))
            return cursor = i, true;
    }
    return false;
}

bool Leiaute::Lidos::EhONome(size_t i, std::string_view nome) const
{
    const uint32_t inicio = i == 0 ? 0 : fins[i - 1];
    return fins[i] - inicio == nome.size() && std::memcmp(letras.data() + inicio, nome.data(), nome.size()) == 0;
}

void Leiaute::Lidos::Voltar(size_t quantos)
{
    fins.resize(quantos);
    letras.resize(quantos == 0 ? 0 : fins.back());
}

namespace {

QString Nomeado(std::string_view nome)
{
    return QString::fromUtf8(nome.data(), qsizetype(nome.size()));
}

[[noreturn]] void RecusarDesconhecido(const Trecho& filho, const Trecho& grupo)
{
    const Posicao onde = filho.Lugar();
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> não é nenhum dos que o "
                               "leiaute tem em <%4>.")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(Nomeado(filho.Nome()), Nomeado(grupo.Nome())));
}

/// A municipality is of its state: cMunIni of UFIni, cMun of UF; where the group has no such letters, of the group's
/// cUF (the place of the taxable event is in the issuer's state). Apart, so that the check of every other field
/// needs none of its room.
// A municipality is of its state: cMunIni of UFIni, cMun of UF; where the group has no such letters, of the group's
// cUF (the place of the taxable event is in the issuer's state). A state that is none of its list is refused at its
// own element, before the municipality is held to it.
// `filhos` holds the group's table of children, where it has one.
[[gnu::noinline]] std::string_view UFDoMunicipio(const TiposDoLeiaute& tipos, const TiposDoLeiaute::Grupo& tiposDoGrupo,
                                                 const Trecho& grupo, const FilhosDosGrupos* filhos,
                                                 std::string_view elemento)
{
    const auto campo = [&](std::string_view nome) {
        return filhos ? filhos->Campo(nome, FilhosDosGrupos::Chave(nome)) : grupo.CampoFilho(nome);
    };
    const std::string_view sufixo = elemento.starts_with("cMun") ? elemento.substr(4) : std::string_view();
    const std::string letras = "UF" + std::string(sufixo);
    const Conteudo uf = campo(letras);
    if (uf.Bytes().empty() && !sufixo.empty() && !uf.Presente())
        return campo("cUF").Bytes();
    if (const TipoDoLeiaute* tipoDaUF = TiposDoLeiaute::Em(tiposDoGrupo, FilhosDosGrupos::Chave(letras), letras))
        tipos.Conferir(*tipoDaUF, uf);
    return uf.Bytes();
}

} // namespace

void ConferirFilhos(const Trecho& grupo, std::initializer_list<std::string_view> conhecidos)
{
    const Trecho filho = grupo.FilhoDesconhecido(
        [&](std::string_view nome) { return std::ranges::find(conhecidos, nome) != conhecidos.end(); });
    if (filho)
        RecusarDesconhecido(filho, grupo);
}

Leiaute::Leiaute(TLeitor& leitor) : grupo_(&leitor.Grupo), lidos_(LidosDaLeitura())
{
    lidos_->tipos = leitor.Tipos;
    lidos_->grupoDosTipos = nullptr;
    lidos_->tiposDoGrupo = nullptr;
}

void Leiaute::ConferirTipo(const Conteudo& lido) const
{
    if (!lidos_ || !lidos_->tipos || !lido.Presente())
        return;
    const std::string_view elemento = lido.Nome();
    if (elemento.empty())
        return;
    // The group's types are sought once while its fields are read, and each field's by its name's key, noted with
    // its tag.
    const std::string_view pai = grupo_->Nome();
    if (lidos_->grupoDosTipos != pai.data()) {
        lidos_->grupoDosTipos = pai.data();
        lidos_->tiposDoGrupo = lidos_->tipos->DoGrupo(pai);
    }
    const auto* grupo = static_cast<const TiposDoLeiaute::Grupo*>(lidos_->tiposDoGrupo);
    if (!grupo)
        return;
    const TipoDoLeiaute* tipo = TiposDoLeiaute::Em(*grupo, lido.ChaveDoNome(), elemento);
    if (!tipo)
        return;
    lidos_->tipos->Conferir(
        *tipo, lido,
        tipo->tipo == TipoDoLeiaute::Municipio
            ? UFDoMunicipio(*lidos_->tipos, *grupo, *grupo_, ComTabela() ? &lidos_->filhos : nullptr, elemento)
            : "");
}

void Leiaute::ConferirElemento(const Trecho& elemento) const
{
    if (!lidos_ || !lidos_->tipos || !elemento)
        return;
    if (const TipoDoLeiaute* tipo = lidos_->tipos->Do(grupo_->Nome(), elemento.Nome()))
        lidos_->tipos->Conferir(*tipo, elemento.Interior());
}

void Leiaute::ConferirAtributo(const Conteudo& lido, std::string_view nome) const
{
    if (lidos_ && lidos_->tipos && lido.Presente())
        ConferirAtributo(*lidos_->tipos, *grupo_, lido, nome);
}

void Leiaute::ConferirAtributo(const TiposDoLeiaute& tipos, const Trecho& grupo, const Conteudo& lido,
                               std::string_view nome)
{
    std::array<char, 64> chave{'@'};
    if (nome.size() >= chave.size() || !lido.Presente())
        return;
    std::ranges::copy(nome, chave.begin() + 1);
    const TipoDoLeiaute* tipo = tipos.Do(grupo.Nome(), std::string_view(chave.data(), nome.size() + 1));
    if (!tipo)
        return;
    try {
        tipos.Conferir(*tipo, lido);
    } catch (const EVEVaDFeErro& erro) {
        // An attribute read by its name knows no place of its own: its element's is told.
        if (lido.Lugar().linha > 0)
            throw;
        throw EVEVaDFeErro(AtributoForaDoTipo(grupo, nome, erro.Mensagem()));
    }
}

/// The readings of a thread take turns with one room, so that a folder of small documents costs no allocation of it
/// each; a reading that begins while another lasts has its own.
void Leiaute::Sala::Apagar(Lidos* lidos)
{
    delete lidos;
}

Leiaute::Sala Leiaute::LidosDaLeitura()
{
    thread_local Sala daThread;
    if (daThread && daThread->usos == 1) {
        daThread->filhos.Limpar();
        daThread->letras.clear();
        daThread->fins.clear();
        return daThread;
    }
    Sala lidos(new Lidos);
    // Room for the names of the deepest groups of a document, so that a small one costs no growth.
    constexpr size_t kLetras = 1024, kNomes = 128;
    lidos->letras.reserve(kLetras);
    lidos->fins.reserve(kNomes);
    if (!daThread)
        daThread = lidos;
    return lidos;
}

Leiaute::Nivel::Nivel(const Leiaute& leiaute)
    : leiaute_(leiaute), inicio_(leiaute.lidos_ ? leiaute.lidos_->fins.size() : 0),
      comFilhos_(leiaute.lidos_ && leiaute.grupo_)
{
    if (comFilhos_)
        leiaute.lidos_->filhos.Entrar(*leiaute.grupo_);
}

Leiaute::Nivel::~Nivel()
{
    if (comFilhos_)
        leiaute_.lidos_->filhos.Sair();
    if (leiaute_.lidos_)
        leiaute_.lidos_->Voltar(inicio_);
}

void Leiaute::Nivel::Conferir() const
{
    if (!leiaute_.lidos_ || !leiaute_.grupo_)
        return;
    const Trecho& grupo = *leiaute_.grupo_;
    if (leiaute_.ComTabela()) {
        if (const Trecho filho = leiaute_.lidos_->filhos.NaoLido())
            RecusarDesconhecido(filho, grupo);
        return;
    }
    const Lidos& lidos = *leiaute_.lidos_;
    size_t cursor = inicio_;
    const Trecho filho =
        grupo.FilhoDesconhecido([&](std::string_view nome) { return lidos.Tem(inicio_, nome, cursor); });
    if (filho)
        RecusarDesconhecido(filho, grupo);
}

void Leiaute::CNPJCPF(QByteArrayView idCNPJ, QByteArrayView idCPF, QString& membro, Ocorrencia ocorrencia,
                      Zeros zeros) const
{
    if (gerador_)
        gerador_->wCampoCNPJCPF(idCNPJ, idCPF, membro, ocorrencia, zeros);
    else if (grupo_ && ComTabela()) {
        // Each read from the table where it is the group's own child or stands nowhere in it, as the searches of the
        // group would find it; elsewhere by them.
        FilhosDosGrupos& filhos = lidos_->filhos;
        constexpr uint32_t kCNPJ = FilhosDosGrupos::Chave("CNPJ"), kCPF = FilhosDosGrupos::Chave("CPF");
        uint32_t segundo = 0;
        const Conteudo cnpj = filhos.Valor("CNPJ", kCNPJ, segundo);
        if (!cnpj.Presente() && !filhos.Ausente(kCNPJ, false)) {
            filhos.Conhecer("CPF", kCPF);
            ConferirTipo(grupo_->CampoFilho("CPF"));
            membro = grupo_->CampoCNPJCPF();
            return;
        }
        ConferirTipo(cnpj);
        const Conteudo cpf = filhos.Valor("CPF", kCPF, segundo);
        ConferirTipo(cpf);
        membro = !cnpj.Vazio()                                   ? cnpj.Texto()
                 : cpf.Presente() || filhos.Ausente(kCPF, false) ? cpf.Texto()
                                                                 : grupo_->CampoCNPJCPF();
    } else {
        Conhecer("CNPJ");
        Conhecer("CPF");
        if (grupo_) {
            ConferirTipo(grupo_->CampoFilho("CNPJ"));
            ConferirTipo(grupo_->CampoFilho("CPF"));
            membro = grupo_->CampoCNPJCPF();
        }
    }
}

bool Leiaute::TemFilho(std::string_view nome) const
{
    if (grupo_ && ComTabela())
        return static_cast<bool>(lidos_->filhos.Achar(nome, FilhosDosGrupos::Chave(nome)).first);
    return grupo_ && grupo_->Filho(nome);
}

bool Leiaute::Conservar(const Marca& marca) const
{
    QByteArray& xml = gerador_->ArquivoFormatoXML;
    // Without the XML at hand, or with a TXT form whose records are already filled, the group stays.
    if (gerador_->Opcoes.SomenteValidar || !gerador_->LayoutArquivoTXT.Vazio())
        return true;
    const QByteArrayView escrito = QByteArrayView(xml).sliced(marca.xml);
    bool depoisDeTag = false;
    for (const char c : escrito) {
        if (c == '>')
            depoisDeTag = true;
        else if (depoisDeTag && c != '<' && c != ' ' && c != '\r' && c != '\n' && c != '\t')
            return true;
        else if (c == '<')
            depoisDeTag = false;
    }
    xml.truncate(marca.xml);
    gerador_->ListaDeAlertas.resize(marca.alertas);
    return false;
}

void Leiaute::Alerta(const Rotulo& rotulo, const QString& mensagem) const
{
    if (gerador_)
        gerador_->wAlerta(rotulo, mensagem);
}

Conteudo Leiaute::LerPelasBuscas(const Tags& tags) const
{
    Conteudo achado;
    bool lido = false;
    for (const QByteArrayView tag : tags.Todas()) {
        // Every tag is known at the group's place, but one that no element of the group bears needs no noting nor
        // search.
        if (!grupo_->PodeTer(Vista(tag)))
            continue;
        if (lidos_)
            lidos_->Anotar(tag);
        if (lido)
            continue;
        if (grupo_->Estruturado()) {
            const auto [campo, outro] = grupo_->ElementoERepetido(Vista(tag), filhos_);
            const Conteudo conteudo = campo.Valor();
            if (!conteudo.Vazio()) {
                if (outro)
                    RecusarRepetido(outro);
                achado = conteudo;
                lido = true;
            } else if (!achado.Presente())
                achado = conteudo;
            continue;
        }
        const Conteudo conteudo = filhos_ ? grupo_->CampoFilho(Vista(tag)) : grupo_->Campo(Vista(tag));
        if (!conteudo.Vazio()) {
            achado = conteudo;
            lido = true;
        } else if (!achado.Presente())
            achado = conteudo;
    }
    return achado;
}

/// Each tag is sought among the group's children by the table, and below them only when no child bears it.
template <class Serve>
std::pair<Trecho, Trecho> Leiaute::PrimeiroDaTabela(const Tags& tags, Serve serve) const
{
    FilhosDosGrupos& filhos = lidos_->filhos;
    const std::span<const QByteArrayView> todas = tags.Todas();
    for (size_t i = 0; i < todas.size(); ++i) {
        const uint32_t chave = tags.Chave(i);
        if (filhos.Ausente(chave, filhos_))
            continue;
        const std::string_view tag = Vista(todas[i]);
        const auto [achado, outro] = filhos.Achar(tag, chave);
        const Trecho elemento = achado || filhos_ ? achado : filhos.Abaixo(tag, chave);
        if (!serve(elemento, outro))
            continue;
        ConhecerDepois(tags, i);
        return {elemento, outro};
    }
    return {};
}

/// Each tag's value is taken from the table with no element made for it; below the children (and the group itself,
/// when that is its own name) only where no child bears it.
Conteudo Leiaute::LerDaTabela(const Tags& tags) const
{
    FilhosDosGrupos& filhos = lidos_->filhos;
    const std::span<const QByteArrayView> todas = tags.Todas();
    // An element that stands empty is there, though it holds no value.
    Conteudo vazio;
    for (size_t i = 0; i < todas.size(); ++i) {
        const uint32_t chave = tags.Chave(i);
        if (filhos.Ausente(chave, filhos_))
            continue;
        const std::string_view tag = Vista(todas[i]);
        uint32_t segundo = 0;
        Conteudo lido = filhos.Valor(tag, chave, segundo);
        if (!lido.Presente() && !filhos_)
            lido = filhos.Abaixo(tag, chave).Valor();
        if (lido.Vazio()) {
            if (lido.Presente() && !vazio.Presente())
                vazio = lido;
            continue;
        }
        if (segundo != 0)
            RecusarRepetido(filhos.Elemento(segundo));
        if (i + 1 < todas.size())
            ConhecerDepois(tags, i);
        return lido;
    }
    return vazio;
}

void Leiaute::ConhecerDepois(const Tags& tags, size_t primeira) const
{
    const std::span<const QByteArrayView> todas = tags.Todas();
    for (size_t i = primeira + 1; i < todas.size(); ++i)
        lidos_->filhos.Conhecer(Vista(todas[i]), tags.Chave(i));
}

std::vector<Trecho> Leiaute::Elementos(QByteArrayView tag) const
{
    if (!ComTabela()) {
        Conhecer(tag);
        return filhos_ ? grupo_->Filhos(Vista(tag)) : grupo_->Grupos(Vista(tag));
    }
    FilhosDosGrupos& filhos = lidos_->filhos;
    const uint32_t chave = FilhosDosGrupos::Chave(Vista(tag));
    std::vector<Trecho> itens = filhos.Todos(Vista(tag), chave);
    // Below the children only where some element there may bear the name, in any case.
    return itens.empty() && !filhos_ && !filhos.Ausente(chave, false) ? grupo_->Grupos(Vista(tag)) : itens;
}

void Leiaute::RecusarRepetido(const Trecho& outro) const
{
    const Posicao onde = outro.Lugar();
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> aparece outra vez em <%4>, "
                               "que o tem uma só vez.")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(Nomeado(outro.Nome()), Nomeado(grupo_->Nome())));
}

void Leiaute::RecusarCodigo(const Conteudo& lido, const Tags& tags) const
{
    Trecho elemento;
    for (const QByteArrayView tag : tags.Todas()) {
        if ((elemento = grupo_->Elemento(Vista(tag))))
            break;
    }
    throw EVEVaDFeErro(CodigoForaDaTabela(elemento, QString::fromUtf8(tags.Escrita()), lido.Texto()));
}

void Leiaute::RecusarConversao(const Tags& tags, const Erro& erro) const
{
    Trecho elemento;
    for (const QByteArrayView tag : tags.Todas()) {
        if ((elemento = grupo_->Elemento(Vista(tag))))
            break;
    }
    const Posicao onde = elemento.Lugar();
    if (onde.linha == 0)
        return;
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> não tem um valor do seu "
                               "tipo: %4")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(Nomeado(elemento.Nome()), erro.Mensagem()));
}

Trecho Leiaute::Achar(const Tags& tags) const
{
    if (grupo_ && ComTabela()) {
        return PrimeiroDaTabela(tags,
                                [&](const Trecho& grupo, const Trecho& outro) {
                                    if (outro)
                                        RecusarRepetido(outro);
                                    return static_cast<bool>(grupo);
                                })
            .first;
    }
    Conhecer(tags);
    if (!grupo_)
        return {};
    for (const QByteArrayView tag : tags.Todas()) {
        if (!grupo_->PodeTer(Vista(tag)))
            continue;
        if (grupo_->Estruturado()) {
            const auto [achado, outro] = grupo_->ElementoERepetido(Vista(tag), filhos_);
            if (outro)
                RecusarRepetido(outro);
            if (achado)
                return achado;
        } else if (const Trecho achado = filhos_ ? grupo_->Filho(Vista(tag)) : grupo_->Grupo(Vista(tag))) {
            return achado;
        }
    }
    return {};
}

Trecho Leiaute::Escolhido(std::span<const char* const> tags) const
{
    Trecho escolhido, segundo;
    if (grupo_ && ComTabela()) {
        // One look at each child finds the choice's element and a second, and marks them read.
        std::tie(escolhido, segundo) = lidos_->filhos.DaEscolha(tags);
    } else {
        for (const char* tag : tags)
            Conhecer(tag);
        if (!grupo_)
            return {};
        const auto daEscolha = [&](std::string_view nome) {
            return std::ranges::any_of(tags, [&](const char* tag) { return nome == tag; });
        };
        // In a document from the gate, one look at each tag of the group finds the choice's element, and another
        // finds a second.
        escolhido = grupo_->FilhoDesconhecido([&](std::string_view nome) { return !daEscolha(nome); });
        bool visto = false;
        segundo = escolhido ? grupo_->FilhoDesconhecido([&](std::string_view nome) {
            if (!daEscolha(nome))
                return true;
            return !std::exchange(visto, true);
        })
                            : Trecho();
    }
    if (segundo) {
        const Posicao onde = segundo.Lugar();
        throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> está em <%4> com <%5>, e "
                                   "o leiaute tem só um deles ali.")
                               .arg(onde.linha)
                               .arg(onde.coluna)
                               .arg(Nomeado(segundo.Nome()), Nomeado(grupo_->Nome()), Nomeado(escolhido.Nome())));
    }
    if (escolhido)
        return escolhido;
    // In any other text, the first that a search finds.
    for (const char* tag : tags) {
        if (const Trecho achado = filhos_ ? grupo_->Filho(tag) : grupo_->Grupo(tag))
            return achado;
    }
    return {};
}

void Leiaute::Escrever(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                       Ocorrencia ocorrencia, const Valor& valor, QByteArrayView descricao) const
{
    if (gerador_->Prefixo.isEmpty())
        gerador_->wCampo(tipo, id, tag, minimo, maximo, ocorrencia, valor, descricao);
    else
        gerador_->wCampoNFSe(tipo, id, tag, minimo, maximo, ocorrencia, valor, descricao);
}

std::string Leiaute::Abrir(QByteArrayView tag, QByteArrayView id) const
{
    std::string idExterno = gerador_->IDNivel;
    if (gerador_->Prefixo.isEmpty())
        gerador_->wGrupo(tag, id);
    else
        gerador_->wGrupoNFSe(tag, id);
    return idExterno;
}

/// The fields after an inner group belong to the outer group's TXT record again.
void Leiaute::Fechar(QByteArrayView tag, std::string idExterno) const
{
    const std::string fim = std::string("/").append(Vista(tag));
    if (gerador_->Prefixo.isEmpty())
        gerador_->wGrupo(fim);
    else
        gerador_->wGrupoNFSe(fim);
    gerador_->IDNivel = std::move(idExterno);
}

void Leiaute::Converter(Conteudo lido, TdfeTipoCampo tipo, QString& membro, int maximo)
{
    membro = tipo == tcEsp ? lido.Bruto() : lido.Texto();
    lido.ConferirComprimento(membro, maximo);
}

void Leiaute::Converter(Conteudo lido, TdfeTipoCampo tipo, QDateTime& membro, int)
{
    const bool soData = tipo == tcDat || tipo == tcDatCFe || tipo == tcDatVcto;
    membro = soData ? lido.Data(tipo).startOfDay() : lido.DataHora();
}

} // namespace velvora::dfe
