/*
 * Composes the CT-e service table as INI text, from paths fixed here and hosts read from the
 * operator's list. Montagem goes through production and then test, writing a full section for each
 * place with services of its own and a short section for each state that another server attends.
 * The short ones point to the full ones by a "Usar" line. The path arrays are indexed by Lugar, so
 * the enum, the hosts and each row of paths must keep the same order.
 */
#include "dfe/cte/servicos/tabela.h"

#include <array>

namespace velvora::cte {
namespace {

/// The places with services of their own, in the order of the path table's columns.
enum Lugar { MG, MS, MT, PR, RS, SP, SVRS, SVCSP, kLugares };

// Ties a section's name to the column it reads. Two names may share a column, as SVRS and SVC-RS
// do.
struct Secao {
    const char* nome;
    Lugar lugar;
};

/// SVC-RS is served as SVRS is.
constexpr Secao kSecoesProprias[] = {{"MG", MG}, {"MS", MS},     {"MT", MT},       {"PR", PR},       {"RS", RS},
                                     {"SP", SP}, {"SVRS", SVRS}, {"SVC-RS", SVRS}, {"SVC-SP", SVCSP}};

/// The host of each column's authority.
constexpr std::array<const char*, kLugares> kServidor{"MG", "MS", "MT", "PR", "SVRS", "SP", "SVRS", "SP"};

// A null test path means that the production one serves both environments. An empty production
// path means that the place has no such service, and its key is then written without a value.
struct Caminho {
    const char* producao;
    const char* teste = nullptr; ///< Where it differs.
};

// One service's key, without the version suffix, and its path at each place. A new Lugar needs an
// entry in every row: a row left short would still compile, with a null path that Endereco then
// dereferences.
struct Servico {
    const char* chave;
    std::array<Caminho, kLugares> caminhos;
};

constexpr Servico kServicos[] = {
    {"RecepcaoEvento",
     {{{"/cte/services/RecepcaoEvento"},
       {"/ws/CteRecepcaoEvento"},
       {"/ctews2/services/CteRecepcaoEvento"},
       {"/cte/CteRecepcaoEvento"},
       {"/ws/cterecepcaoevento/cteRecepcaoEvento.asmx", "/ws/cterecepcaoevento/cterecepcaoevento.asmx"},
       {"/cteWEB/services/cteRecepcaoEvento.asmx", "/cteweb/services/cteRecepcaoEvento.asmx"},
       {"/ws/cterecepcaoevento/CTeRecepcaoEvento.asmx"},
       {"/cteWEB/services/CteRecepcaoEvento.asmx"}}}},
    {"CTeRecepcao",
     {{{"/cte/services/CteRecepcao"},
       {"/ws/CteRecepcao"},
       {"/ctews/services/CteRecepcao"},
       {"/cte/CteRecepcao"},
       {"/ws/cterecepcao/CteRecepcao.asmx"},
       {"/cteWEB/services/cteRecepcao.asmx"},
       {"/ws/cterecepcao/CTeRecepcao.asmx"},
       {"/cteWEB/services/CteRecepcao.asmx"}}}},
    {"CTeRetRecepcao",
     {{{"/cte/services/CteRetRecepcao"},
       {"/ws/CteRetRecepcao"},
       {"/ctews/services/CteRetRecepcao"},
       {"/cte/CteRetRecepcao"},
       {"/ws/cteretrecepcao/cteRetRecepcao.asmx"},
       {"/cteWEB/services/cteRetRecepcao.asmx"},
       {"/ws/cteretrecepcao/CTeRetRecepcao.asmx"},
       {"/cteWEB/services/CteRetRecepcao.asmx"}}}},
    {"CTeInutilizacao",
     {{{"/cte/services/CteInutilizacao"},
       {"/ws/CteInutilizacao"},
       {"/ctews/services/CteInutilizacao"},
       {"/cte/CteInutilizacao"},
       {"/ws/cteinutilizacao/cteinutilizacao.asmx"},
       {"/cteWEB/services/cteInutilizacao.asmx"},
       {"/ws/cteinutilizacao/cteinutilizacao.asmx"},
       {""}}}},
    {"CTeConsultaProtocolo",
     {{{"/cte/services/CteConsulta"},
       {"/ws/CteConsulta"},
       {"/ctews/services/CteConsulta"},
       {"/cte/CteConsulta"},
       {"/ws/cteconsulta/CteConsulta.asmx"},
       {"/cteWEB/services/cteConsulta.asmx"},
       {"/ws/cteconsulta/CTeConsulta.asmx"},
       {"/cteWEB/services/CteConsulta.asmx"}}}},
    {"CTeStatusServico",
     {{{"/cte/services/CteStatusServico"},
       {"/ws/CteStatusServico"},
       {"/ctews/services/CteStatusServico"},
       {"/cte/CteStatusServico"},
       {"/ws/ctestatusservico/CteStatusServico.asmx"},
       {"/cteWEB/services/cteStatusServico.asmx"},
       {"/ws/ctestatusservico/CTeStatusServico.asmx"},
       {"/cteWEB/services/CteStatusServico.asmx"}}}},
};

/// The registry, some of it at a host of its own.
constexpr std::array<Caminho, kLugares> kCadastro{{{"/nfe2/services/cadconsultacadastro2"},
                                                   {"/ws/CadConsultaCadastro"},
                                                   {"/nfews/v2/services/CadConsultaCadastro2"},
                                                   {"/nfe/CadConsultaCadastro2"},
                                                   {"/ws/cadconsultacadastro/cadconsultacadastro2.asmx"},
                                                   {"/ws/cadconsultacadastro2.asmx"},
                                                   {"/ws/cadconsultacadastro/cadconsultacadastro2.asmx"},
                                                   {""}}};

// Paths for the RecepcaoEventoAN key, which do not follow a section's own column: Propria and
// Atendida choose between the two by state, each with the host of the same authority.
constexpr const char* kEventoNacionalSP = "/cteWEB/services/CteRecepcaoEvento.asmx";
constexpr const char* kEventoNacionalRS = "/ws/CteRecepcaoEvento/CteRecepcaoEvento.asmx";

/// The states that another's server attends, and whose server that is.
struct Redirecionado {
    const char* uf;
    const char* usar;
};

// `usar` must be the name of a section that kSecoesProprias writes, or the "Usar" line would point
// nowhere.
constexpr Redirecionado kRedirecionados[] = {
    {"AC", "SVRS"}, {"AL", "SVRS"}, {"AM", "SVRS"}, {"BA", "SVRS"}, {"CE", "SVRS"}, {"DF", "SVRS"}, {"ES", "SVRS"},
    {"GO", "SVRS"}, {"MA", "SVRS"}, {"PA", "SVRS"}, {"PB", "SVRS"}, {"PI", "SVRS"}, {"RJ", "SVRS"}, {"RN", "SVRS"},
    {"RO", "SVRS"}, {"SC", "SVRS"}, {"SE", "SVRS"}, {"TO", "SVRS"}, {"AP", "SP"},   {"PE", "SP"},   {"RR", "SP"},
};

// Builds the text for one environment at a time. `ambiente_` is set by Tabela before anything else
// runs, since both the host lookups and the section names depend on it.
class Montagem {
public:
    explicit Montagem(const Ini& servidores) : servidores_(servidores) {}

    QString Tabela()
    {
        // Each round writes the same sections with another suffix, "P" for production and "H" for
        // test, so MG gives CTe_MG_P and CTe_MG_H.
        for (const bool producao : {true, false}) {
            ambiente_ = producao ? "P" : "H";
            for (const Secao& secao : kSecoesProprias)
                Propria(secao);
            for (const Redirecionado& estado : kRedirecionados)
                Atendida(estado);
        }
        // The CT-e OS sections are gathered apart and added last. Abrir runs while a CT-e section
        // is still to receive its keys, and a new header in the same text would draw those keys
        // into the wrong section.
        return texto_ + outros_;
    }

private:
    // For the name "MG" in production this reads the key MG_P of [Servidores].
    QString Host(const QString& nome) const { return servidores_.Ler("Servidores", nome + '_' + ambiente_).trimmed(); }

    /// Empty, as the key is, when the host or the path is.
    static QString Endereco(const QString& host, const char* caminho)
    {
        // The host and path are simply put together, so the path brings its own leading slash and
        // the host should end without one.
        return host.isEmpty() || !*caminho ? QString() : host + caminho;
    }

    void Abrir(const QString& uf)
    {
        // Starts a section that stays open: the keys written until the next call belong to it.
        const QString secao = "CTe_" + uf + '_' + ambiente_;
        texto_ += '[' + secao + "]\n";
        // A CT-e OS is served where a CT-e is.
        outros_ += "[CTeOS_" + uf + '_' + ambiente_ + "]\nUsar=" + secao + '\n';
    }

    /// Both versions have the same address.
    void Chave(const char* chave, const QString& endereco)
    {
        // A key such as CTeRecepcao becomes two lines, CTeRecepcao_2.00 and CTeRecepcao_3.00.
        for (const char* versao : {"2.00", "3.00"})
            texto_ += QString(chave) + '_' + versao + '=' + endereco + '\n';
    }

    void Propria(const Secao& secao)
    {
        Abrir(secao.nome);
        const bool teste = ambiente_ == "H";
        // The host comes from the column and not from the section's name: RS in test takes SVRS_H,
        // and SVC-SP in production takes SP_P.
        const QString host = Host(kServidor[secao.lugar]);
        for (const Servico& servico : kServicos) {
            const Caminho& caminho = servico.caminhos[secao.lugar];
            // For RecepcaoEvento, RS in test gets the path in lower case, while MG, with no test
            // path, keeps its production one.
            Chave(servico.chave, Endereco(host, teste && caminho.teste ? caminho.teste : caminho.producao));
        }
        // The registry is written apart from the loop because its host may differ from that of the
        // other services. It has a single path for both environments.
        Chave("CTeConsultaCadastro", Endereco(HostDoCadastro(secao.lugar), kCadastro[secao.lugar].producao));
        // The shared servers get no national event key, so SVRS, SVC-RS and SVC-SP end here. The
        // states they attend receive theirs in Atendida.
        if (secao.lugar == SVRS || secao.lugar == SVCSP)
            return;
        // SP sends its national events through the SVRS host and not through its own; MG, PR and
        // RS go to the SP host.
        const bool peloRS = secao.lugar == MS || secao.lugar == MT || secao.lugar == SP;
        Chave("RecepcaoEventoAN",
              peloRS ? Endereco(Host("SVRS"), kEventoNacionalRS) : Endereco(Host("SP"), kEventoNacionalSP));
    }

    QString HostDoCadastro(Lugar lugar) const
    {
        // Places not named here use the host of their other services. For SVC-SP that has no
        // effect, since its registry path is empty.
        switch (lugar) {
        case MG: return Host("CadMG");
        // MT has a registry host of its own only in production; in test it shares MT_H.
        case MT: return ambiente_ == "P" ? Host("CadMT") : Host("MT");
        case PR: return Host("CadPR");
        // Its production host serves the test environment too.
        case RS:
        case SVRS: return servidores_.Ler("Servidores", "CadSVRS_P").trimmed();
        default: return Host(kServidor[lugar]);
        }
    }

    void Atendida(const Redirecionado& estado)
    {
        const QString uf = estado.uf;
        Abrir(uf);
        // The section takes its services from the other server's in the same environment, so AC in
        // production points to CTe_SVRS_P. Only the keys that differ by state are written below.
        texto_ += "Usar=CTe_" + QString(estado.usar) + '_' + ambiente_ + '\n';
        // The registry of such a state, where it has one, is a whole address of the list.
        Chave("CTeConsultaCadastro", Host("Cad" + uf));
        // PE is attended by SP but sends its national events through SVRS. The other states of the
        // list, AP and RR among them, use the SP host.
        Chave("RecepcaoEventoAN",
              uf == "PE" ? Endereco(Host("SVRS"), kEventoNacionalRS) : Endereco(Host("SP"), kEventoNacionalSP));
    }

    const Ini& servidores_;
    QString ambiente_;
    QString texto_, outros_;
};

} // namespace

// The assembler keeps a reference to `servidores`, which is enough because it lives only for this
// call.
QString TabelaDeServicosCTe(const Ini& servidores)
{
    return Montagem(servidores).Tabela();
}

} // namespace velvora::cte
