-- The role a typed login name stands for, the exact name first, then its lower-case fold, then the
-- only role equal to it but for letter case.
select rolname
  from pg_roles
 where upper(rolname) = upper(:NOME)
   and (rolname = :NOME or rolname = lower(:NOME)
        or (select count(*) from pg_roles r where upper(r.rolname) = upper(:NOME)) = 1)
 order by rolname = :NOME desc, rolname = lower(:NOME) desc
 limit 1
